// Editing keys of the line entry and the rule that takes the item from a finished line.
#include "platform/line_entry.h"

#include <algorithm>

#include "platform/font8x8.h"

namespace {

// Departure: Tab enters blanks to the next multiple of 8.
constexpr std::size_t kTabStop = 8;
// The one character that separates words and is trimmed from the end of an unquoted item; a tab is
// skipped only ahead of the item.
constexpr char kBlank = ' ';
constexpr char kQuote = '"';
constexpr char kComma = ',';

// Overwriting keeps the length, so it works on a full line too. At the end of the text overwrite
// mode inserts instead, and a full line drops the character without moving the position.
void enterCharacter(LineEntry& entry, char c, std::size_t max_length) {
  if (entry.overwrite && entry.position < entry.text.size()) {
    entry.text[entry.position++] = c;
  } else if (entry.text.size() < max_length) {
    entry.text.insert(entry.position++, 1, c);
  }
}

// Words are runs of non-blank characters.
std::size_t previousWordStart(const std::string& text, std::size_t position) {
  while (position > 0 && text[position - 1] == kBlank) --position;
  while (position > 0 && text[position - 1] != kBlank) --position;
  return position;
}

// Leaves the current word, then the blanks after it: in "ab  cd ef" position 0 goes to 4. From the
// last word it stops at text.size().
std::size_t nextWordStart(const std::string& text, std::size_t position) {
  while (position < text.size() && text[position] != kBlank) ++position;
  while (position < text.size() && text[position] == kBlank) ++position;
  return position;
}

// Needs a position within 0..text.size(), and each branch keeps it there.
void applySpecialKey(LineEntry& entry, const Key& key, std::size_t max_length) {
  using keys::Scan;
  std::string& text = entry.text;
  std::size_t& position = entry.position;
  if (keys::isSpecial(key, Scan::Left)) {
    if (position > 0) --position;
  } else if (keys::isSpecial(key, Scan::Right)) {
    // Moving right off the end of the line lengthens it with a blank.
    if (position == text.size() && text.size() < max_length) text.push_back(kBlank);
    // Steps inside the text or over the blank just added; on a full line neither applies and the
    // position stays at the end.
    if (position < text.size()) ++position;
  } else if (keys::isSpecial(key, Scan::Home)) {
    position = 0;
  } else if (keys::isSpecial(key, Scan::End)) {
    position = text.size();
  } else if (keys::isSpecial(key, Scan::Del)) {
    if (position < text.size()) text.erase(position, 1);
  } else if (keys::isSpecial(key, Scan::Ins)) {
    entry.overwrite = !entry.overwrite;
  } else if (keys::isSpecial(key, Scan::CtrlLeft)) {
    position = previousWordStart(text, position);
  } else if (keys::isSpecial(key, Scan::CtrlRight)) {
    position = nextWordStart(text, position);
  } else if (keys::isSpecial(key, Scan::CtrlEnd)) {
    // The position may equal text.size(), where this erases nothing; past it, erase would throw.
    text.erase(position);
  }
}

}  // namespace

LineKeyOutcome applyLineKey(LineEntry& entry, const Key& key, std::size_t max_length) {
  if (keys::isSpecial(key)) {
    applySpecialKey(entry, key, max_length);
    return LineKeyOutcome::Editing;
  }
  // key[0] below needs exactly one character, so empty and longer keys stop here.
  if (key.size() != 1) return LineKeyOutcome::Editing;
  const char c = key[0];
  if (c == keys::kEnter) return LineKeyOutcome::Entered;
  if (c == keys::kBreak) return LineKeyOutcome::Break;
  if (hasGlyph(c)) {
    enterCharacter(entry, c, max_length);
  } else if (c == keys::kBackspace) {
    // Stepping back first erases the character before the edit position: "123" at 2 becomes "13"
    // at 1.
    if (entry.position > 0) entry.text.erase(--entry.position, 1);
  } else if (c == keys::kEsc) {
    // The overwrite switch survives Esc.
    entry.text.clear();
    entry.position = 0;
  } else if (c == keys::kTab) {
    // From 1 to 8, fixed before the loop because entering blanks moves the position: 2 gives 6, 8
    // gives a full 8. In overwrite mode the blanks replace the characters they pass.
    const std::size_t blanks = kTabStop - entry.position % kTabStop;
    for (std::size_t i = 0; i < blanks; ++i) enterCharacter(entry, kBlank, max_length);
  }
  return LineKeyOutcome::Editing;
}

std::size_t fieldLength(int start_column, int last_column) {
  // Checked before the cast, which would turn a negative length into a huge one.
  if (start_column > last_column) return 0;
  return std::min(static_cast<std::size_t>(last_column - start_column + 1), kLongestLine);
}

std::optional<std::size_t> cursorCell(std::size_t position, std::size_t max_length) {
  // Without this, max_length - 1 would wrap round.
  if (max_length == 0) return std::nullopt;
  return std::min(position, max_length - 1);
}

std::optional<std::string> lineEntryResult(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  // A blank line is one empty item, not a line to type again.
  if (start == std::string_view::npos) return std::string{};
  std::string_view result;
  std::string_view rest;
  if (line[start] == kQuote) {
    const std::size_t close = line.find(kQuote, start + 1);
    // An unclosed quote takes everything after it, commas and trailing blanks included.
    if (close == std::string_view::npos) return std::string(line.substr(start + 1));
    result = line.substr(start + 1, close - start - 1);
    rest = line.substr(close + 1);
  } else {
    const std::size_t comma = line.find(kComma, start);
    result = line.substr(start,
                         comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // The rest keeps the comma itself, so "5," is refused although nothing follows it.
    rest = comma == std::string_view::npos ? std::string_view{} : line.substr(comma);
    const std::size_t last = result.find_last_not_of(kBlank);
    // When the line starts with a comma the item is empty and has no last character, hence length
    // 0.
    result = result.substr(0, last == std::string_view::npos ? 0 : last + 1);
  }
  if (rest.find_first_not_of(kBlank) != std::string_view::npos) return std::nullopt;
  return std::string(result);
}
