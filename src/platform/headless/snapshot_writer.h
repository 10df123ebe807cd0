// Snapshots of the screen for scripted runs: NNNN.txt (the text read back) and NNNN.png.
#pragma once

#include <filesystem>

#include "platform/screen_services.h"

class SnapshotWriter {
 public:
  // An empty directory writes nothing.
  explicit SnapshotWriter(std::filesystem::path directory);
  void write(const ScreenServices& screen);
  int written() const { return count_; }

 private:
  std::filesystem::path directory_;
  int count_ = 0;
};
