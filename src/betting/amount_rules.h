// The checks of a typed bet amount: the text test, the value against the bankroll, the rounding
// of a typed value and the house limit that keeps every figure of the game exact.
#pragma once

#include <string_view>

#include "platform/amount.h"

// Departure: the largest bankroll the house lets a player reach. Every stake must leave a winning
// round at or below it, so that every figure, shown whole after its percent sign once it is wider
// than its field, still fits the message box: "Left =" at column 10 has room for "%$999999".
inline constexpr Amount kHouseLimit = 999'999;

// Rounds to the nearest whole number, a value exactly halfway going to the even neighbour.
double roundHalfEven(double value);

// True when `text`, compared with "0" on character codes, sorts before it: the empty text and
// every text whose first character has a lower code (signs, the point, "$", "&", "#").
bool sortsBeforeZero(std::string_view text);

// True when a round with `total_bet` staked and the best possible outcome (the whole total on a
// single number that comes up) leaves the bankroll at or below kHouseLimit.
bool withinHouseLimit(Amount money, Amount total_bet);

enum class AmountVerdict {
  Refused,        // no message: "Your Bet?" again
  NothingStaked,  // a zero amount with nothing on the table: straight to "Another Bet?"
  TooMuch,        // the round total would pass the bankroll (or the house limit)
  Accepted,
};

struct AmountCheck {
  AmountVerdict verdict = AmountVerdict::Refused;
  Amount amount = 0;  // the rounded amount, for NothingStaked, TooMuch and Accepted
};

// Decides on an amount text with numeric value `value`, given the bankroll and the stakes of the
// round so far.
AmountCheck checkAmount(std::string_view text, double value, Amount money, Amount total_bet);
