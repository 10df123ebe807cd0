// The properties of the winning number: odd or even, dozen, column, colour.
#include "betting/number_traits.h"

#include <string>

#include "game/game.h"

namespace {

constexpr int kNumbersPerDozen = 12;
constexpr int kColumns = 3;

}  // namespace

std::optional<NumberTraits> traitsOf(int number) {
  if (number < kLowestNumber || number > kHighestNumber) return std::nullopt;
  const bool red = isRedNumber(number);
  const int dozen = (number - 1) / kNumbersPerDozen + 1;
  const int column = (number - 1) % kColumns + 1;
  return NumberTraits{number % 2 == 1 ? "O" : "E", std::to_string(dozen), std::to_string(column),
                      red ? "R" : "B"};
}

void computeNumberTraits(Game& game) {
  // 0 and 00 leave the properties of the last number 1..36 in place; nothing reads them then
  // except the wheel, which only needs a colour to stop on.
  if (const auto traits = traitsOf(game.state.winningNumber)) game.state.traits = *traits;
}
