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

// Applies one key. Printable characters (32..126) enter at the edit position; Tab enters blanks
// up to the next tab stop; keys the entry does not know are ignored. The text never grows beyond
// `max_length` characters.
LineKeyOutcome applyLineKey(LineEntry& entry, const Key& key, std::size_t max_length);

// The item of a finished line, or std::nullopt when more than one item was typed (a comma and
// what follows it, or text after a closing double quote): the line must be typed again.
std::optional<std::string> lineEntryResult(std::string_view line);
