// Where a bet goes: the codes of the outside bets and the reading of the number prompt.
#pragma once

#include <optional>
#include <string_view>

#include "game/game_state.h"

// The outside bet whose code is exactly `text` ("B" or "b" ... "C3" or "c3"), if any.
std::optional<OutsideBet> outsideBetForCode(std::string_view text);

enum class NumberChoiceKind {
  Outside,     // Enter alone: the outside menu
  OutsideBet,  // an outside code typed at the number prompt
  Number,      // a stake on insideBets index `inside_index`
  Invalid,     // not a place on the table: the number prompt again
};

struct NumberChoice {
  NumberChoiceKind kind = NumberChoiceKind::Invalid;
  int inside_index = 0;                    // 1..38 for Number
  OutsideBet outside = OutsideBet::Black;  // for OutsideBet
};

// Departure: a value that rounds to no number 1..36 is asked for again, and only the exact texts
// "0" and "00" bet on zero and double zero.
// Reads the number prompt's entry `text`, whose numeric value is `value`. A value that rounds to
// no number 1..36 (0.3, 36.8) is Invalid like one outside 0..37: only the exact texts "0" and "00"
// reach the stakes on 0 and 00.
NumberChoice classifyNumberEntry(std::string_view text, double value);
