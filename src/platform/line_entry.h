// The line being typed at a question-mark prompt: its editing keys, and the item a finished line
// gives. Pure: the echo on the screen is drawn by SystemServices from this state.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

struct LineEntry {
  std::string text;          // printable characters only, at most the entry's limit
  std::size_t position = 0;  // the edit position, 0..text.size()
  bool overwrite = false;    // Ins switches between inserting and overwriting
};

enum class LineKeyOutcome { Editing, Entered, Break };

// Departure: the longest line an entry takes when nothing narrower holds it.
inline constexpr std::size_t kLongestLine = 255;

// The part of the screen a line entry keeps to, in text columns from 1: the typed line stays on
// the prompt's row up to `last_column`, and the entry's own message ("Redo from start") is
// written from `first_column` of the row below.
struct LineField {
  int first_column = 1;
  int last_column = 1;
};

// The characters that fit from `start_column` to `last_column`, both included: none when the
// start lies past the last column, never more than kLongestLine.
std::size_t fieldLength(int start_column, int last_column);

// The cell, counted from the line's first character, where the block cursor stands: the edit
// position, or the last cell when a full line leaves none after it; nothing in a field of no cell.
std::optional<std::size_t> cursorCell(std::size_t position, std::size_t max_length);

// Applies one key. Printable characters (32..126) enter at the edit position; Tab enters blanks
// up to the next tab stop; keys the entry does not know are ignored. The text never grows beyond
// `max_length` characters.
LineKeyOutcome applyLineKey(LineEntry& entry, const Key& key, std::size_t max_length);

// The item of a finished line, or std::nullopt when more than one item was typed (a comma and
// what follows it, or text after a closing double quote): the line must be typed again.
std::optional<std::string> lineEntryResult(std::string_view line);
