// Helpers for the table tests: a headless game, a scratch directory made current for the test,
// the game's own picture files loaded into the buffers, and pictures rendered for comparison.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless/script_session.h"
#include "platform/screen_services.h"
#include "support/scratch_directory.h"
#include "table/picture_files.h"

namespace table_test {

// A fresh directory, current while the object lives, where the game looks for its pictures.
class ScratchDirectory : public ::ScratchDirectory {
 public:
  ScratchDirectory() : ::ScratchDirectory("table", MakeCurrent::Yes) {}

  // Copies the game's own picture file `name` from the build directory.
  void copyGamePicture(const std::string& name) const {
    std::filesystem::copy_file(std::filesystem::path(QUORVA_BUILD_DIR) / name, path() / name);
  }
};

// A picture file: the 7-byte header with `length`, then `data`.
inline std::vector<std::uint8_t> pictureFile(const std::vector<std::uint8_t>& data,
                                             std::size_t length) {
  // Sized once and filled in place: growing it by insert trips a false bounds warning at -O2.
  std::vector<std::uint8_t> bytes(7 + data.size(), 0);
  bytes[0] = 0xFD;
  bytes[5] = static_cast<std::uint8_t>(length & 0xFF);
  bytes[6] = static_cast<std::uint8_t>(length >> 8);
  std::copy(data.begin(), data.end(), bytes.begin() + 7);
  return bytes;
}
inline std::vector<std::uint8_t> pictureFile(const std::vector<std::uint8_t>& data) {
  return pictureFile(data, data.size());
}

// A record `width_px` x `height_px` of one colour.
inline std::vector<std::uint8_t> solidRecord(int width_px, int height_px, int color) {
  const int width_bits = width_px * 2;
  const std::size_t row_bytes = static_cast<std::size_t>((width_bits + 7) / 8);
  const auto byte = static_cast<std::uint8_t>(color * 0x55);
  std::vector<std::uint8_t> record(4 + row_bytes * static_cast<std::size_t>(height_px), byte);
  record[0] = static_cast<std::uint8_t>(width_bits & 0xFF);
  record[1] = static_cast<std::uint8_t>(width_bits >> 8);
  record[2] = static_cast<std::uint8_t>(height_px & 0xFF);
  record[3] = static_cast<std::uint8_t>(height_px >> 8);
  return record;
}

// Loads the game's own three picture files from the build directory.
inline void loadGamePictures(GameState& state) {
  const std::string dir = std::string(QUORVA_BUILD_DIR) + "/";
  loadPictureFile(dir + "wheel1.GRH", state.wheelImage1);
  loadPictureFile(dir + "wheel2.GRH", state.wheelImage2);
  loadPictureFile(dir + "board.GRH", state.boardImage);
}

// `picture` alone on a blank screen, put at (x, y).
inline ScreenServices pictureAlone(int x, int y, std::span<const std::uint8_t> picture) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.putPicture(x, y, picture, PutMode::Copy);
  return screen;
}

// Runs `body` on a headless game; returns the exit status and the fatal message, if any.
struct Outcome {
  int status = 0;
  std::string error;
};
inline Outcome runOn(ScriptSession& session, const std::function<void(Game&)>& body) {
  Outcome outcome;
  outcome.status = session.run(outcome.error, body);
  return outcome;
}

inline bool allPixels(const ScreenServices& screen, const PixelRect& rect,
                      const std::function<bool(int x, int y, int color)>& check) {
  for (int y = rect.top; y <= rect.bottom; ++y)
    for (int x = rect.left; x <= rect.right; ++x)
      if (!check(x, y, screen.pixelColor(x, y))) return false;
  return true;
}

}  // namespace table_test
