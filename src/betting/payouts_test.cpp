// What each bet pays and when the outside bets win.
#include "betting/payouts.h"

#include <gtest/gtest.h>

#include "betting/number_traits.h"

namespace {

// Checks the outside bets' rule table through its two public functions, with traits supplied by
// traitsOf. The first test goes over the numbers 1 to 36 for each bet, the second over both zeros
// with traits left from another number.
TEST(OutsideBetWins, EachBetWinsOnItsShareOfTheNumbers) {
  struct Case {
    OutsideBet bet;
    Amount multiplier;
    int winners;  // of 1..36
    int sample_winner;
    int sample_loser;
  };
  const Case cases[] = {
      {OutsideBet::Black, 2, 18, 17, 1},    {OutsideBet::Red, 2, 18, 1, 17},
      {OutsideBet::Odd, 2, 18, 35, 36},     {OutsideBet::Even, 2, 18, 36, 35},
      {OutsideBet::First12, 3, 12, 12, 13}, {OutsideBet::Second12, 3, 12, 13, 25},
      {OutsideBet::Third12, 3, 12, 36, 24}, {OutsideBet::Column1, 3, 12, 34, 35},
      {OutsideBet::Column2, 3, 12, 35, 36}, {OutsideBet::Column3, 3, 12, 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outsideMultiplier(c.bet), c.multiplier) << static_cast<int>(c.bet);
    int winners = 0;
    // Multiplier times winners is 36 for each bet, 2 * 18 or 3 * 12.
    for (int n = 1; n <= 36; ++n) winners += outsideBetWins(c.bet, n, *traitsOf(n)) ? 1 : 0;
    EXPECT_EQ(winners, c.winners) << static_cast<int>(c.bet);
    // The samples tell apart bets the count cannot: Black and Red both have 18 winners, but only
    // Black wins on 17.
    EXPECT_TRUE(outsideBetWins(c.bet, c.sample_winner, *traitsOf(c.sample_winner)));
    EXPECT_FALSE(outsideBetWins(c.bet, c.sample_loser, *traitsOf(c.sample_loser)));
  }
}

TEST(OutsideBetWins, EveryOutsideBetLosesOnZeroAndDoubleZeroWhateverTheTraitsSay) {
  // The traits a red, odd, first-dozen, first-column number left behind.
  const NumberTraits stale = *traitsOf(1);
  // Red, Odd, First12 and Column1 match these traits, so only the check of the number itself makes
  // them lose.
  for (int number : {kNumberZero, kNumberDoubleZero}) {
    for (int k = 1; k <= kOutsideCount; ++k) {
      EXPECT_FALSE(outsideBetWins(static_cast<OutsideBet>(k), number, stale)) << number << " " << k;
    }
  }
}

}  // namespace
