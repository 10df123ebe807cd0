// The keyboard, clock, random-number, number-reading, pause and exit facade.
#include "platform/system_services.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/host/host_contract.h"
#include "platform/line_entry.h"
#include "platform/music_player.h"
#include "platform/number_text.h"
#include "platform/numeric_value.h"
#include "platform/process_exit.h"
#include "platform/screen_services.h"

namespace {

constexpr std::string_view kPrompt = "? ";
constexpr std::string_view kRedo = "Redo from start";
constexpr std::string_view kBreakText = "*Break*";
constexpr char kBlank = ' ';

// Where the characters of a line entry stand on the screen: from the cell after the prompt on,
// row by row, going on in column 1 of the next row after the last column.
class LineEcho {
 public:
  explicit LineEcho(ScreenServices& screen) : screen_(screen), columns_(screen.columns()) {
    CellPosition start = screen.cursor();
    // A prompt that filled its row leaves the cursor just past the last column.
    if (start.column > columns_) start = CellPosition{start.row + 1, 1};
    first_cell_ = (start.row - 1) * columns_ + (start.column - 1);
  }

  // The cell of character `index`, or nothing when it falls below the last row.
  std::optional<CellPosition> cell(std::size_t index) const {
    const long long linear = first_cell_ + static_cast<long long>(index);
    const int row = static_cast<int>(linear / columns_) + 1;
    if (row > ScreenServices::kRows) return std::nullopt;
    return CellPosition{row, static_cast<int>(linear % columns_) + 1};
  }

  // Shows the new text where it differs from the old one; the cells it no longer covers go blank.
  void update(const std::string& old_text, const std::string& new_text) const {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(old_text.begin(), old_text.end(), new_text.begin(), new_text.end()).first -
        old_text.begin());
    std::string shown = new_text.substr(common);
    if (old_text.size() > new_text.size()) shown.append(old_text.size() - new_text.size(), kBlank);
    // One printText per screen row, each fitting in its row, so that none is moved on whole.
    std::size_t index = common;
    std::size_t offset = 0;
    while (offset < shown.size()) {
      const auto position = cell(index);
      if (!position) break;
      const std::size_t room = static_cast<std::size_t>(columns_ - position->column + 1);
      const std::size_t count = std::min(room, shown.size() - offset);
      screen_.setTextPosition(position->row, position->column);
      screen_.printText(std::string_view(shown).substr(offset, count), false);
      index += count;
      offset += count;
    }
  }

  // Enter: the cursor goes to column 1 of the row after the line's last character.
  void endLine(std::size_t length) const {
    const std::size_t last = length == 0 ? 0 : length - 1;
    const CellPosition bottom{ScreenServices::kRows, columns_};
    const CellPosition position = cell(last).value_or(bottom);
    screen_.setTextPosition(position.row, position.column);
    screen_.printText("", true);
  }

 private:
  ScreenServices& screen_;
  int columns_ = ScreenServices::kGraphicsColumns;
  long long first_cell_ = 0;
};

}  // namespace

SystemServices::SystemServices(SystemHost& host, ScreenServices& screen, MusicPlayer& music,
                               std::size_t key_buffer_capacity)
    : host_(host), screen_(screen), music_(music), keys_(key_buffer_capacity) {}

Key SystemServices::pollKey() {
  host_.pumpEvents(keys_);
  if (keys_.empty()) {
    // The window host sleeps here for up to a frame, so that a polling loop does not spin.
    host_.waitForEvents(keys_);
    host_.pumpEvents(keys_);
  }
  auto key = keys_.pop();
  if (!key) return {};
  host_.keyTaken(*key);
  return *key;
}

Key SystemServices::waitForKey() {
  host_.pumpEvents(keys_);
  while (keys_.empty()) {
    host_.waitForEvents(keys_);
    host_.pumpEvents(keys_);
  }
  Key key = *keys_.pop();
  host_.keyTaken(key);
  return key;
}

std::string SystemServices::readLine() {
  for (;;) {
    screen_.printText(kPrompt, false);
    const LineEcho echo(screen_);
    LineEntry entry;
    LineKeyOutcome outcome = LineKeyOutcome::Editing;
    while (outcome == LineKeyOutcome::Editing) {
      screen_.setLineCursor(echo.cell(entry.position));
      const std::string before = entry.text;
      outcome = applyLineKey(entry, waitForKey(), kMaxLineLength);
      echo.update(before, entry.text);
    }
    screen_.setLineCursor(std::nullopt);
    echo.endLine(entry.text.size());
    if (outcome == LineKeyOutcome::Break) {
      screen_.printText(kBreakText, true);
      exitProgram();
    }
    if (auto result = lineEntryResult(entry.text)) return *result;
    screen_.printText(kRedo, true);
  }
}

void SystemServices::reseedFromClock() {
  std::uint64_t count_mix = reseed_count_++;
  const auto clock = static_cast<std::uint64_t>(host_.centisecondsSinceMidnight());
  random_.seed(clock ^ splitMix64(count_mix));
}

double SystemServices::randomFraction() {
  return random_.nextFraction();
}

double SystemServices::integerPart(double x) {
  return std::floor(x);
}

double SystemServices::numericValue(std::string_view text) {
  return ::numericValue(text);
}

std::string SystemServices::numberText(Amount value) {
  return ::numberText(value);
}

void SystemServices::pause(int counts) {
  host_.pause(counts);
}

void SystemServices::exitProgram() {
  music_.stop();
  throw ProgramExit{0};
}
