// Where a bet goes: outside codes and the number prompt.
#include "betting/bet_choice.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A code must match as a whole, in either case: the ten pairs give their bet, while a longer word,
// an added blank or an unused digit gives no bet at all.
TEST(OutsideBetForCode, TakesExactlyTheTwentyCodes) {
  struct Case {
    const char* upper;
    const char* lower;
    OutsideBet bet;
  };
  const Case codes[] = {
      {"B", "b", OutsideBet::Black},     {"R", "r", OutsideBet::Red},
      {"O", "o", OutsideBet::Odd},       {"E", "e", OutsideBet::Even},
      {"F", "f", OutsideBet::First12},   {"S", "s", OutsideBet::Second12},
      {"T", "t", OutsideBet::Third12},   {"C1", "c1", OutsideBet::Column1},
      {"C2", "c2", OutsideBet::Column2}, {"C3", "c3", OutsideBet::Column3},
  };
  for (const Case& c : codes) {
    EXPECT_EQ(outsideBetForCode(c.upper), c.bet) << c.upper;
    EXPECT_EQ(outsideBetForCode(c.lower), c.bet) << c.lower;
  }
  // "C" lacks its column digit, "c1 " carries a trailing blank, and "Cl" ends in a letter l
  // instead of the digit 1.
  for (const char* text : {"", "C", "c", "C 1", "C4", "c1 ", "Bl", "Red", "1", "Cl"}) {
    EXPECT_FALSE(outsideBetForCode(text).has_value()) << text;
  }
}

// Text and value are handed over separately because the value alone is ambiguous: "", "0", "00",
// "000" and "x" all come with 0 here, and the text decides between the outside menu, index 37,
// index 38 and a refusal.
TEST(ClassifyNumberEntry, ReadsThePromptLikeTheTable) {
  struct Case {
    const char* text;
    double value;
    NumberChoiceKind kind;
    int inside_index;
  };
  // Ties round to the even neighbour, so 4.5 gives 4 and 0.5 gives 0, which is no number and is
  // refused. 36.8 rounds to 37 and is refused too, although index 37 exists as the stake on 0.
  const Case cases[] = {
      {"", 0, NumberChoiceKind::Outside, 0},
      {"0", 0, NumberChoiceKind::Number, 37},
      {"00", 0, NumberChoiceKind::Number, 38},
      {"17", 17, NumberChoiceKind::Number, 17},
      {"1", 1, NumberChoiceKind::Number, 1},
      {"36", 36, NumberChoiceKind::Number, 36},
      {"07", 7, NumberChoiceKind::Number, 7},
      {"0.6", 0.6, NumberChoiceKind::Number, 1},
      {"36.5", 36.5, NumberChoiceKind::Number, 36},  // the tie goes to the even 36
      {"4.5", 4.5, NumberChoiceKind::Number, 4},
      {"000", 0, NumberChoiceKind::Invalid, 0},
      {"37", 37, NumberChoiceKind::Invalid, 0},
      {"-3", -3, NumberChoiceKind::Invalid, 0},
      {"C 1", 0, NumberChoiceKind::Invalid, 0},
      {"x", 0, NumberChoiceKind::Invalid, 0},
      // Inside 0..37 but rounding to no number 1..36: neither index 0 nor a stake on 0.
      {"0.3", 0.3, NumberChoiceKind::Invalid, 0},
      {"0.5", 0.5, NumberChoiceKind::Invalid, 0},
      {"36.8", 36.8, NumberChoiceKind::Invalid, 0},
      {"9e99", std::numeric_limits<double>::infinity(), NumberChoiceKind::Invalid, 0},
  };
  for (const Case& c : cases) {
    const NumberChoice choice = classifyNumberEntry(c.text, c.value);
    EXPECT_EQ(choice.kind, c.kind) << c.text;
    // The index has a meaning for Number alone; the 0 in the other rows is just a filler.
    if (c.kind == NumberChoiceKind::Number) {
      EXPECT_EQ(choice.inside_index, c.inside_index) << c.text;
    }
  }
}

// Both codes come with the value 0, yet they must be read neither as a bet on zero nor as Invalid.
TEST(ClassifyNumberEntry, AnOutsideCodeAtTheNumberPromptIsThatBet) {
  const NumberChoice even = classifyNumberEntry("E", 0);
  EXPECT_EQ(even.kind, NumberChoiceKind::OutsideBet);
  EXPECT_EQ(even.outside, OutsideBet::Even);
  const NumberChoice column = classifyNumberEntry("c1", 0);
  EXPECT_EQ(column.kind, NumberChoiceKind::OutsideBet);
  EXPECT_EQ(column.outside, OutsideBet::Column1);
}

}  // namespace
