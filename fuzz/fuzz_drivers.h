// What each fuzz target does with one input, shared with the regression tests that replay the
// inputs a fuzzing run once found: each driver runs the input through the real code on the
// headless host and says whether what came out is sound.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "key_stream.h"
#include "platform/headless/script_session.h"
#include "platform/music_string.h"
#include "platform/numeric_value.h"
#include "platform/screen_services.h"
#include "platform/system_services.h"
#include "table/table_layout.h"

namespace fuzz_drivers {

struct Outcome {
  bool sound = true;
  std::string problem;  // what was wrong, when not sound
};

inline Outcome fault(std::string problem) {
  return Outcome{false, std::move(problem)};
}

// Runs with `dir` as the current directory, where the game looks for its picture files.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(before_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

inline void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// ---- Picture files: the loader, then the table's and the wheel's putPicture of what it loaded.

inline constexpr std::array<std::string_view, 3> kPictureFiles = {
    table_layout::kWheelAtRestFileName, table_layout::kWheelTurnedFileName,
    table_layout::kBoardFileName};
inline constexpr std::size_t kFileHeaderBytes = 7;
inline constexpr std::size_t kLengthOffset = 5;
// A valid file of a 4 x 2 picture, for the two files the input does not replace.
inline constexpr std::array<std::uint8_t, 13> kSmallPictureFile = {0xFD, 0, 0, 0, 0,    6,   0,
                                                                   8,    0, 2, 0, 0x1B, 0xE4};

// The first byte picks the file that gets the rest of the input: wheel1, wheel2 or board.
inline Outcome runPictureFiles(std::span<const std::uint8_t> data,
                               const std::filesystem::path& dir) {
  if (data.empty()) return {};
  const std::size_t chosen = data[0] % kPictureFiles.size();
  const auto content = data.subspan(1);
  for (std::size_t i = 0; i < kPictureFiles.size(); ++i)
    writeFile(dir / kPictureFiles[i],
              i == chosen ? content : std::span<const std::uint8_t>(kSmallPictureFile));

  const InDirectory in_dir(dir);
  ScriptSession session;
  std::string error;
  const int status = session.run(error, [](Game& game) {
    game.screen.setGraphicsMode();
    loadWheelImages(game);
    loadBoard(game);
    const PixelPoint wheel = table_layout::kWheelOrigin;
    game.screen.putPicture(wheel.x, wheel.y, game.state.wheelImage1, PutMode::Copy);
    game.screen.putPicture(wheel.x, wheel.y, game.state.wheelImage2, PutMode::Xor);
  });
  if (status != 0 && status != kExitFatal)
    return fault("picture run ended with status " + std::to_string(status));
  // A data length beyond the buffer cannot be loaded whole: the file must be refused.
  if (content.size() >= kFileHeaderBytes) {
    const auto length =
        static_cast<std::size_t>(content[kLengthOffset] | (content[kLengthOffset + 1] << 8));
    const std::size_t capacity = chosen == 2 ? kBoardImageBytes : kWheelImageBytes;
    if (length > capacity && status == 0)
      return fault("a data length of " + std::to_string(length) + " was accepted into " +
                   std::to_string(capacity) + " bytes");
  }
  return {};
}

// ---- Music strings, read and played over the virtual speaker.

inline Outcome runMusicString(std::string_view text) {
  ScriptSession session;
  std::string error;
  MusicSettings after;
  const int status = session.run(error, [&](Game& game) {
    game.music.playMusic(text);
    after = game.music.settings();
  });
  if (status != 0) return fault("playMusic ended the run: " + error);
  if (after.tempo < 32 || after.tempo > 255 || after.default_length < 1 ||
      after.default_length > 64 || after.octave < 0 || after.octave > 6)
    return fault("settings out of range: tempo " + std::to_string(after.tempo) + ", length " +
                 std::to_string(after.default_length) + ", octave " + std::to_string(after.octave));
  std::int64_t previous_start = 0;
  for (const ScheduledTone& tone : session.soundTimeline()) {
    if (tone.entry.duration_ticks == 0 || tone.entry.duration_ticks > 65535)
      return fault("an entry of " + std::to_string(tone.entry.duration_ticks) + " ticks");
    if (tone.start_tick < previous_start) return fault("entries out of order");
    previous_start = tone.start_tick;
  }
  return {};
}

// ---- numericValue: never NaN or infinite, and blind to blanks and to what follows the number.

inline Outcome runNumericValue(std::string_view text) {
  const double value = numericValue(text);
  if (!std::isfinite(value)) return fault("not a finite value");
  if (numericValue(" \t" + std::string(text)) != value) return fault("leading blanks change it");
  if (numericValue(std::string(text) + "z") != value) return fault("a trailing letter changes it");
  return {};
}

// Every key the input stands for, typed ahead before the game starts.
inline void typeAhead(ScriptSession& session, std::span<const std::uint8_t> data) {
  for (const Key& key : fuzz_keys::keysFromBytes(data)) session.system().keyBuffer().push(key);
}

// ---- readLine fed with random keys, editing keys included, until the keys run out.

inline Outcome runReadLine(std::span<const std::uint8_t> data) {
  ScriptSession session;
  typeAhead(session, data);
  std::string problem;
  std::string error;
  session.run(error, [&](Game& game) {
    game.screen.setGraphicsMode();
    for (;;) {
      const std::string line = game.system.readLine();
      if (line.size() > SystemServices::kMaxLineLength)
        problem = "a line of " + std::to_string(line.size()) + " characters";
      const CellPosition cursor = game.screen.cursor();
      if (cursor.row < 1 || cursor.row > ScreenServices::kRows || cursor.column < 1 ||
          cursor.column > game.screen.columns())
        problem = "cursor at " + std::to_string(cursor.row) + "," + std::to_string(cursor.column);
      if (!problem.empty()) return;
    }
  });
  if (!problem.empty()) return fault(problem);
  if (!error.empty() && error != "script ended") return fault(error);
  return {};
}

// ---- The whole game driven by random keys, with good picture files in `picture_dir`.

inline Outcome runGameKeys(std::span<const std::uint8_t> data,
                           const std::filesystem::path& picture_dir) {
  const InDirectory in_dir(picture_dir);
  ScriptSession session;
  typeAhead(session, data);
  std::string error;
  const int status = session.run(error);
  if (status != 0 && status != kExitScriptEnded) return fault("game ended with: " + error);
  const GameState& state = session.game().state;
  if (state.insideBets[0] != 0 || state.outsideBets[0] != 0 || state.rideInsideBets[0] != 0 ||
      state.rideOutsideBets[0] != 0)
    return fault("a stake under index 0");
  if (state.winningNumber < 0 || state.winningNumber > kInsideCount)
    return fault("winning number " + std::to_string(state.winningNumber));
  return {};
}

}  // namespace fuzz_drivers
