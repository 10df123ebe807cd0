// The keyboard, clock, random-number, number-reading, pause and exit facade.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amount.h"
#include "platform/key.h"
#include "platform/key_buffer.h"
#include "platform/line_entry.h"
#include "platform/random_generator.h"

class ScreenServices;
class MusicPlayer;
class SystemHost;  // the host contract: platform/host/host_contract.h

class SystemServices {
 public:
  // The longest line readLine without a field accepts; further printable keys are refused with
  // no echo.
  static constexpr std::size_t kMaxLineLength = kLongestLine;

  SystemServices(SystemHost& host, ScreenServices& screen, MusicPlayer& music,
                 std::size_t key_buffer_capacity = KeyBuffer::kUnlimited);

  KeyBuffer& keyBuffer() { return keys_; }

  // Keyboard.
  Key pollKey();
  // Line entry at the cursor; a long line goes on in column 1 of the next rows, and a refused
  // one is asked for again below "Redo from start".
  std::string readLine();
  // Line entry at the cursor kept to `field`: the field is blanked at every prompt, the line
  // takes only what fits up to its last column, and a refused line is asked for again at the
  // same place, "Redo from start" standing on the row below.
  std::string readLine(const LineField& field);

  // Numbers and time.
  void reseedFromClock();
  double randomFraction();
  static double integerPart(double x);
  static double numericValue(std::string_view text);
  static std::string numberText(Amount value);
  void pause(int counts);

  // Ends the process with status 0 (throws ProgramExit); the music stops with it.
  [[noreturn]] void exitProgram();

 private:
  // The next key for the line entry, waiting as long as it takes.
  Key waitForKey();
  // Both line entries: without a field the line wraps and each prompt follows the last.
  std::string readLineIn(const std::optional<LineField>& field);

  SystemHost& host_;
  ScreenServices& screen_;
  MusicPlayer& music_;
  KeyBuffer keys_;
  RandomGenerator random_;
  // Mixed into every seed so that re-seeds within one clock reading still differ.
  std::uint64_t reseed_count_ = 0;
};
