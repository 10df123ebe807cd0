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
    start_ = screen.cursor();
    // A prompt that filled its row leaves the cursor just past the last column.
    if (start_.column > columns_) start_ = CellPosition{start_.row + 1, 1};
    first_cell_ = (start_.row - 1) * columns_ + (start_.column - 1);
  }

  // The room on the line's row from its first character to `last_column`, blanked so that no
  // earlier text stands in it; returns how many characters it takes.
  std::size_t blankField(int last_column) const {
    const std::size_t length = fieldLength(start_.column, std::min(last_column, columns_));
    screen_.setTextPosition(start_.row, start_.column);
    screen_.printText(std::string(length, kBlank), false);
    return length;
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

  // Enter in a field: the cursor goes to the field's first column on the row below the line (on
  // the last row, that row itself).
  void endFieldLine(int first_column) const {
    screen_.setTextPosition(std::min(start_.row + 1, ScreenServices::kRows), first_column);
  }

 private:
  ScreenServices& screen_;
  int columns_ = ScreenServices::kGraphicsColumns;
  CellPosition start_{};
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
  return readLineIn(std::nullopt);
}

// Departure: a mended fault. Typing never runs out of the message box, the field is blank at every
// prompt, and "Redo from start" is written whole on the row below, the entry asked again in place.
std::string SystemServices::readLine(const LineField& field) {
  return readLineIn(field);
}

namespace {

// Tells the host that a line entry is under way for as long as it lives.
class LineEntryUnderWay {
 public:
  explicit LineEntryUnderWay(SystemHost& host) : host_(host) { host_.lineEntryUnderWay(true); }
  ~LineEntryUnderWay() { host_.lineEntryUnderWay(false); }
  LineEntryUnderWay(const LineEntryUnderWay&) = delete;
  LineEntryUnderWay& operator=(const LineEntryUnderWay&) = delete;

 private:
  SystemHost& host_;
};

}  // namespace

std::string SystemServices::readLineIn(const std::optional<LineField>& field) {
  const LineEntryUnderWay under_way(host_);
  const CellPosition prompt_at = screen_.cursor();
  for (;;) {
    // In a field every try starts at the same place, so that refusals never walk out of it.
    if (field) screen_.setTextPosition(prompt_at.row, prompt_at.column);
    screen_.printText(kPrompt, false);
    const LineEcho echo(screen_);
    const std::size_t max_length = field ? echo.blankField(field->last_column) : kMaxLineLength;
    LineEntry entry;
    LineKeyOutcome outcome = LineKeyOutcome::Editing;
    while (outcome == LineKeyOutcome::Editing) {
      const auto cursor = cursorCell(entry.position, max_length);
      screen_.setLineCursor(cursor ? echo.cell(*cursor) : std::nullopt);
      const std::string before = entry.text;
      outcome = applyLineKey(entry, waitForKey(), max_length);
      echo.update(before, entry.text);
    }
    screen_.setLineCursor(std::nullopt);
    if (field) {
      echo.endFieldLine(field->first_column);
    } else {
      echo.endLine(entry.text.size());
    }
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
