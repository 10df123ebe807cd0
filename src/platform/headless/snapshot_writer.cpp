// Snapshots of the screen for scripted runs: NNNN.txt (the text read back) and NNNN.png.
#include "platform/headless/snapshot_writer.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/headless/png_file.h"
#include "platform/kit/picture/screen_render.h"
#include "platform/kit/program/output_file.h"
#include "platform/kit/program/utf8_path.h"

SnapshotWriter::SnapshotWriter(std::filesystem::path directory) : directory_(std::move(directory)) {
  if (directory_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error)
    throw std::runtime_error("cannot write " + directory_.string() + ": " + error.message());
}

void SnapshotWriter::write(const ScreenServices& screen) {
  if (directory_.empty()) return;
  ++count_;
  std::array<char, 16> stem{};
  std::snprintf(stem.data(), stem.size(), "%04d", count_);
  // Paths, not narrow strings, so that a directory named beyond ASCII is kept on Windows.
  const std::filesystem::path text_file = directory_ / (std::string(stem.data()) + ".txt");
  {
    OutputFile text(text_file);
    text.write(readTextGrid(screen));
    text.commit();
  }
  writePngFile(directory_ / (std::string(stem.data()) + ".png"), renderScreen(screen));
}
