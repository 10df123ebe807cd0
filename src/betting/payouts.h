// What each bet pays when it wins, stake included, and when an outside bet wins.
#pragma once

#include "game/game_state.h"
#include "platform/amount.h"

// A single number pays 36 times its stake.
inline constexpr Amount kInsideMultiplier = 36;

// 2 for the even-money bets (Black, Red, Odd, Even), 3 for the dozens and the columns.
Amount outsideMultiplier(OutsideBet bet);

// True when `bet` wins on `winning_number` with the properties `traits`. Outside bets lose on 0
// and 00, whatever `traits` still hold from an earlier number.
bool outsideBetWins(OutsideBet bet, int winning_number, const NumberTraits& traits);
