// Snapshots of the screen for scripted runs: NNNN.txt (the text read back) and NNNN.png.
#include "platform/headless/snapshot_writer.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/headless/png_file.h"
#include "platform/kit/picture/screen_render.h"

SnapshotWriter::SnapshotWriter(std::filesystem::path directory) : directory_(std::move(directory)) {
  if (!directory_.empty()) std::filesystem::create_directories(directory_);
}

void SnapshotWriter::write(const ScreenServices& screen) {
  if (directory_.empty()) return;
  ++count_;
  std::array<char, 16> stem{};
  std::snprintf(stem.data(), stem.size(), "%04d", count_);
  const std::filesystem::path base = directory_ / stem.data();
  {
    std::ofstream text(base.string() + ".txt", std::ios::binary);
    text << readTextGrid(screen);
    if (!text) throw std::runtime_error("cannot write " + base.string() + ".txt");
  }
  writePngFile(base.string() + ".png", renderScreen(screen));
}
