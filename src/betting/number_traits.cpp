// The properties of the winning number: odd or even, dozen, column, colour.
#include "betting/number_traits.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/game.h"

namespace {

constexpr std::array<int, 18> kRedNumbers = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                             19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr int kNumbersPerDozen = 12;
constexpr int kColumns = 3;

}  // namespace

std::optional<NumberTraits> traitsOf(int number) {
  if (number < 1 || number > kHighestNumber) return std::nullopt;
  const bool red = std::find(kRedNumbers.begin(), kRedNumbers.end(), number) != kRedNumbers.end();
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
