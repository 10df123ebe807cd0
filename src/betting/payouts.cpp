// What each bet pays when it wins.
#include "betting/payouts.h"

#include <array>
#include <string>

namespace {

// The property of the winning number each outside bet looks at.
enum class Trait { Parity, Dozen, Column, Color };

// One row of the table below: the bet wins when the property named by `trait` has the value
// `wins_on`.
struct OutsideRule {
  Trait trait = Trait::Color;
  const char* wins_on = "";
  Amount multiplier = 0;
};

// By OutsideBet index 1..10 (index 0 unused).
constexpr std::array<OutsideRule, kOutsideCount + 1> kOutsideRules = {{
    {},
    {Trait::Color, "B", 2},
    {Trait::Color, "R", 2},
    {Trait::Parity, "O", 2},
    {Trait::Parity, "E", 2},
    {Trait::Dozen, "1", 3},
    {Trait::Dozen, "2", 3},
    {Trait::Dozen, "3", 3},
    {Trait::Column, "1", 3},
    {Trait::Column, "2", 3},
    {Trait::Column, "3", 3},
}};

// The index is not checked, so `bet` must lie in 1..10; index 0 would give the empty row.
const OutsideRule& ruleOf(OutsideBet bet) {
  return kOutsideRules[static_cast<std::size_t>(bet)];
}

// Returns a reference into `traits`, so the result must not outlive it.
const std::string& traitValue(const NumberTraits& traits, Trait trait) {
  switch (trait) {
    case Trait::Parity:
      return traits.parity;
    case Trait::Dozen:
      return traits.dozen;
    case Trait::Column:
      return traits.column;
    case Trait::Color:
      break;
  }
  return traits.color;
}

}  // namespace

Amount outsideMultiplier(OutsideBet bet) {
  return ruleOf(bet).multiplier;
}

bool outsideBetWins(OutsideBet bet, int winning_number, const NumberTraits& traits) {
  // Must come before the comparison: with the traits of 17 still in place, Black, Odd, Second12
  // and Column2 would otherwise win on a zero.
  if (winning_number < kLowestNumber || winning_number > kHighestNumber) return false;
  const OutsideRule& rule = ruleOf(bet);
  // Compares the characters, not the pointers, because the left side is a std::string.
  return traitValue(traits, rule.trait) == rule.wins_on;
}
