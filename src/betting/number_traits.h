// The properties of a winning number that the outside bets depend on.
#pragma once

#include <optional>

#include "game/game_state.h"

// Parity, dozen, column and colour of `number` 1..36; nothing for 0 (37), 00 (38) or anything else.
std::optional<NumberTraits> traitsOf(int number);
