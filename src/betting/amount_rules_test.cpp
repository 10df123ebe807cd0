// The checks of a typed bet amount.
#include "betting/amount_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/game_state.h"

namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double rounded;
  };
  const Case cases[] = {
      {2.5, 2}, {3.5, 4},   {0.5, 0},     {1.5, 2},    {4.5, 4},
      {5.5, 6}, {36.5, 36}, {199.6, 200}, {2.4999, 2}, {2.5001, 3},
      {0.0, 0}, {-0.3, 0},  {-2.5, -2},   {-3.5, -4},  {1e15 + 0.5, 1e15},
  };
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(SortsBeforeZero, ComparesOnCharacterCodes) {
  struct Case {
    const char* text;
    bool before;
  };
  const Case cases[] = {
      {"", true},     {"-5", true},   {"+5", true},    {".5", true},    {"$5", true},
      {"&H10", true}, {"#1", true},   {" 5", true},    {"0", false},    {"00", false},
      {"5", false},   {"abc", false}, {"\x7f", false}, {"\xe9", false},  // codes above 127 are
                                                                         // above "0", not negative
                                                                         // chars
  };
  for (const Case& c : cases) EXPECT_EQ(sortsBeforeZero(c.text), c.before) << c.text;
}

TEST(CheckAmount, RefusesAndRoundsAsTheDialogueNeeds) {
  struct Case {
    const char* text;
    double value;
    Amount money;
    Amount total_bet;
    AmountVerdict verdict;
    Amount amount;
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"", 0, 200, 0, AmountVerdict::Refused, 0},
      {"-5", -5, 200, 0, AmountVerdict::Refused, 0},
      {".5", 0.5, 200, 0, AmountVerdict::Refused, 0},
      {"+5", 5, 200, 0, AmountVerdict::Refused, 0},
      {"200.4", 200.4, 200, 0, AmountVerdict::Refused, 0},
      {"9e999", kInfinity, 200, 0, AmountVerdict::Refused, 0},
      {"nan", std::nan(""), 200, 0, AmountVerdict::Refused, 0},
      {"200", 200, 200, 0, AmountVerdict::Accepted, 200},
      {"199.6", 199.6, 200, 0, AmountVerdict::Accepted, 200},
      {"2.5", 2.5, 200, 0, AmountVerdict::Accepted, 2},
      {"3.5", 3.5, 200, 0, AmountVerdict::Accepted, 4},
      {"5abc", 5, 200, 0, AmountVerdict::Accepted, 5},
      {"abc", 0, 200, 0, AmountVerdict::NothingStaked, 0},
      {"0.4", 0.4, 200, 0, AmountVerdict::NothingStaked, 0},
      // A zero amount with stakes on the table is placed like any other.
      {"0", 0, 200, 10, AmountVerdict::Accepted, 0},
      {"60", 60, 200, 150, AmountVerdict::TooMuch, 60},
      {"50", 50, 200, 150, AmountVerdict::Accepted, 50},
      // The value is checked before rounding, the total after it.
      {"50.4", 50.4, 200, 150, AmountVerdict::Accepted, 50},
      {"50.6", 50.6, 200, 150, AmountVerdict::TooMuch, 51},
  };
  for (const Case& c : cases) {
    const AmountCheck check = checkAmount(c.text, c.value, c.money, c.total_bet);
    EXPECT_EQ(check.verdict, c.verdict) << c.text;
    if (c.verdict != AmountVerdict::Refused) {
      EXPECT_EQ(check.amount, c.amount) << c.text;
    }
  }
}

TEST(HouseLimit, ABankrollNearTheLimitCanOnlyStakeWhatCouldNotPassIt) {
  // 35 x stake + bankroll must stay within the limit: the last dollar the house still takes.
  const Amount money = kHouseLimit - 35 * 1000;
  EXPECT_TRUE(withinHouseLimit(money, 1000));
  EXPECT_FALSE(withinHouseLimit(money, 1001));
  EXPECT_EQ(checkAmount("1000", 1000, money, 0).verdict, AmountVerdict::Accepted);
  EXPECT_EQ(checkAmount("1001", 1001, money, 0).verdict, AmountVerdict::TooMuch);
  EXPECT_EQ(checkAmount("1", 1, money, 1000).verdict, AmountVerdict::TooMuch);
  // A bankroll at the limit takes no stake at all; the widest figures never overflow.
  EXPECT_FALSE(withinHouseLimit(kHouseLimit, 1));
  EXPECT_TRUE(withinHouseLimit(kHouseLimit, 0));
  EXPECT_FALSE(withinHouseLimit(std::numeric_limits<Amount>::max(), 1));
  EXPECT_FALSE(withinHouseLimit(0, std::numeric_limits<Amount>::max()));
  // The whole of a small bankroll is always within the limit.
  EXPECT_TRUE(withinHouseLimit(kStartingMoney, kStartingMoney));
}

}  // namespace
