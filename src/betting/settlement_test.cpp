// Settlement: payouts, the Let It Ride entries, the figures, the tunes and the fresh bankroll.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "betting/number_traits.h"
#include "support/betting_session.h"

namespace {

using Stakes = std::map<int, Amount>;

// Reduces a bet array to its non-zero entries, keyed by index, so that a case lists just the
// stakes that matter. Index 0 is skipped, as bets are numbered from 1. The parameter is generic so
// that inside and outside arrays both fit.
Stakes stakesOf(const auto& bets) {
  Stakes stakes;
  for (std::size_t i = 1; i < bets.size(); ++i)
    if (bets[i] != 0) stakes[static_cast<int>(i)] = bets[i];
  return stakes;
}

// Plain ints, because they serve as keys of Stakes and as array indexes.
constexpr int kBlack = static_cast<int>(OutsideBet::Black);
constexpr int kRed = static_cast<int>(OutsideBet::Red);
constexpr int kOdd = static_cast<int>(OutsideBet::Odd);

// One settled round: the first fields set up the state, and the last three are what settlement
// must leave. The ride maps also serve as the expected remaining stakes, since a winning stake
// stays in both places.
struct SettleCase {
  const char* name;
  int winning_number;
  int traits_from;  // the number 1..36 whose traits are in place (stale ones for 0 and 00)
  Stakes inside;
  Stakes outside;
  Amount winnings;
  Stakes ride_inside;
  Stakes ride_outside;
};

// Payouts include the stake. In the first case 17 pays 36 * 10 and Odd 2 * 5, which makes 370,
// while Red loses. In the last case 36 lies in the third dozen (bet 7) and the third column (bet
// 10), so 3 * 4 + 3 * 2 gives 18, and the first dozen (bet 5) loses.
TEST(SettleRound, PaysAtFixedOddsAndKeepsTheWinningStakes) {
  const SettleCase cases[] = {
      {"number, odd, red loses",
       17,
       17,
       {{17, 10}},
       {{kRed, 10}, {kOdd, 5}},
       370,
       {{17, 10}},
       {{kOdd, 5}}},
      {"zero after a red number",
       kNumberZero,
       1,
       {{kNumberZero, 5}},
       {{kRed, 10}},
       180,
       {{kNumberZero, 5}},
       {}},
      {"double zero, nothing on it", kNumberDoubleZero, 2, {{17, 10}}, {{kBlack, 5}}, 0, {}, {}},
      {"red and black even out", 1, 1, {}, {{kRed, 10}, {kBlack, 10}}, 20, {}, {{kRed, 10}}},
      {"dozen and column", 36, 36, {{35, 1}}, {{7, 4}, {10, 2}, {5, 3}}, 18, {}, {{7, 4}, {10, 2}}},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.name);
    BettingSession game;
    GameState& state = game.state();
    state.winningNumber = c.winning_number;
    // Taken from `traits_from`, not from the winning number, because traitsOf gives nothing for 0
    // and 00.
    state.traits = *traitsOf(c.traits_from);
    for (const auto& [index, stake] : c.inside) {
      state.insideBets[static_cast<std::size_t>(index)] = stake;
      // settleRound subtracts totalBet as it stands and does not add up the stakes, so the total
      // has to be kept in step here.
      state.totalBet += stake;
    }
    for (const auto& [index, stake] : c.outside) {
      state.outsideBets[static_cast<std::size_t>(index)] = stake;
      state.totalBet += stake;
    }
    // Entries of an earlier round must not survive.
    state.rideInsideBets[3] = 99;
    // No case expects a ride entry in either of these two slots, so a 99 left behind fails the
    // comparison below.
    state.rideOutsideBets[kBlack] = 99;
    const Amount total_bet = state.totalBet;
    // Answers Play Again; without a key the run would stop at the question and return false.
    game.type("y");
    ASSERT_TRUE(game.run(settleRound));
    EXPECT_EQ(state.winnings, c.winnings);
    EXPECT_EQ(state.lastWinnings, c.winnings);
    EXPECT_EQ(state.money, kStartingMoney - total_bet + c.winnings);
    EXPECT_EQ(stakesOf(state.rideInsideBets), c.ride_inside);
    EXPECT_EQ(stakesOf(state.rideOutsideBets), c.ride_outside);
    // Losing stakes are gone; winning ones stay.
    EXPECT_EQ(stakesOf(state.insideBets), c.ride_inside);
    EXPECT_EQ(stakesOf(state.outsideBets), c.ride_outside);
  }
}

TEST(SettleRound, ShowsThePlaqueAndTheFigures) {
  struct Case {
    int number;
    const char* plaque;
  };
  const Case cases[] = {
      {7, "  7 "}, {23, " 23 "}, {kNumberZero, "  0 "}, {kNumberDoubleZero, " 00 "}};
  for (const Case& c : cases) {
    BettingSession game;
    // No traits are set, because without an outside stake settlement does not look at them.
    game.state().winningNumber = c.number;
    game.state().insideBets[7] = 10;
    game.state().totalBet = 10;
    EXPECT_FALSE(game.run(settleRound));  // waits at Play Again
    EXPECT_EQ(game.cells(6, 8, 11), "    ");
    // A single digit gets one extra blank in front, so 7 ends in the same column as the 3 of 23.
    EXPECT_EQ(game.cells(7, 8, 11), c.plaque) << c.number;
    EXPECT_EQ(game.cells(8, 8, 11), "    ");
    const bool won = c.number == 7;
    // The label fills columns 5 to 8 and the six-character amount field columns 9 to 14, with the
    // dollar sign right before the digits.
    EXPECT_EQ(game.cells(15, 5, 14), "Bet    $10");
    EXPECT_EQ(game.cells(17, 5, 14), won ? "Won   $360" : "Won     $0");
    // From 200 a win leaves 200 - 10 + 360 = 550 and a loss 190. This label starts one column
    // further left, so a blank separates it from the field.
    EXPECT_EQ(game.cells(19, 4, 14), won ? "Left   $550" : "Left   $190");
    EXPECT_EQ(game.cells(22, 3, 15), "  Play Again?");
    EXPECT_EQ(game.cells(23, 3, 11), "    (Y/N)");
  }
}

TEST(SettleRound, PlaysTheWinOrTheLoseTuneOnlyWithMusic) {
  // The tunes play in the background; what they leave in the player's settings tells them apart:
  // the win tune sets tempo 200 and eighths, the lose tune ends in octave 1 with halves.
  struct Case {
    const char* music;
    int winning_number;
    int tempo;
    int default_length;
    int octave;
  };
  // Untouched settings serve as the baseline, so the cases without music expect exactly what a new
  // player starts with.
  const MusicSettings start;
  const Case cases[] = {
      {"Y", 17, 200, 8, start.octave},
      {"Y", 18, start.tempo, 2, 1},
      {"N", 17, start.tempo, start.default_length, start.octave},
      {"N", 18, start.tempo, start.default_length, start.octave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.music) + " " + std::to_string(c.winning_number));
    BettingSession game;
    game.state().musicChoice = c.music;
    game.state().winningNumber = c.winning_number;
    game.state().traits = *traitsOf(c.winning_number);
    // The stake is on 17 in every case: 17 returns 360 against a bet of 10 and gets the win tune,
    // 18 returns nothing and gets the lose tune.
    game.state().insideBets[17] = 10;
    game.state().totalBet = 10;
    game.type("y");
    ASSERT_TRUE(game.run(settleRound));
    const MusicSettings& settings = game.music().settings();
    EXPECT_EQ(settings.tempo, c.tempo);
    EXPECT_EQ(settings.default_length, c.default_length);
    EXPECT_EQ(settings.octave, c.octave);
  }
}

TEST(SettleRound, ABrokePlayerWhoPlaysOnGetsAFreshBankrollAndNoLetItRide) {
  BettingSession game;
  GameState& state = game.state();
  // The whole bankroll is staked and lost, which brings the money to 0 and so leads into the broke
  // branch.
  state.money = 50;
  state.winningNumber = 18;
  state.insideBets[17] = 50;
  state.totalBet = 50;
  // Set to something non-empty so that the clearing can be seen.
  state.rideArmed = "N";
  game.type("xy");  // other keys are dropped
  ASSERT_TRUE(game.run(settleRound));
  EXPECT_EQ(state.money, kStartingMoney);
  EXPECT_EQ(state.rideArmed, "");
  EXPECT_EQ(state.lastWinnings, 0);
  EXPECT_TRUE(stakesOf(state.insideBets).empty());
  EXPECT_TRUE(stakesOf(state.outsideBets).empty());

  // A second session with no keys typed stops at the question, so the screen can be read before
  // the answer clears the message box.
  BettingSession waiting;
  waiting.state().money = 50;
  waiting.state().winningNumber = 18;
  waiting.state().insideBets[17] = 50;
  waiting.state().totalBet = 50;
  EXPECT_FALSE(waiting.run(settleRound));
  EXPECT_EQ(waiting.cells(15, 6, 15), "Your Broke");
  EXPECT_EQ(waiting.cells(17, 5, 14), "          ");  // the figures were cleared
  EXPECT_EQ(waiting.cells(22, 3, 15), "  Play Again?");
}

// The winnings of 36 * 1000 = 36000 exceed a signed 16-bit number, and the final 40000 - 1000 +
// 36000 = 75000 exceeds an unsigned one too.
TEST(SettleRound, FiguresBeyondSixteenBitsStayExact) {
  BettingSession game;
  GameState& state = game.state();
  state.money = 40000;
  state.winningNumber = 17;
  state.insideBets[17] = 1000;
  state.totalBet = 1000;
  game.type("y");
  ASSERT_TRUE(game.run(settleRound));
  EXPECT_EQ(state.winnings, 36000);
  EXPECT_EQ(state.money, 75000);
}

}  // namespace
