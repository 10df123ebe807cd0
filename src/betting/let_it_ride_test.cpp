// Let It Ride: arming, the offer, Carry and Wipe.
#include "betting/let_it_ride.h"

#include <gtest/gtest.h>

#include <map>

#include "betting/amount_rules.h"
#include "support/betting_session.h"

namespace {

constexpr int kOdd = static_cast<int>(OutsideBet::Odd);

TEST(LetItRideOffered, NeedsWinningsTheBankrollCoversAndRoomUnderTheHouseLimit) {
  struct Case {
    Amount last_winnings;
    Amount money;
    Amount carried_total;
    bool offered;
  };
  const Case cases[] = {
      {360, 545, 15, true},
      {0, 545, 0, false},
      {360, 359, 10, false},
      {360, 360, 10, true},
      {36, kHouseLimit - 35, 1, true},
      {36, kHouseLimit - 34, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(letItRideOffered(c.last_winnings, c.money, c.carried_total), c.offered)
        << c.last_winnings << " " << c.money << " " << c.carried_total;
  }
}

// The state after a round that paid 370 for 10 on 17, 5 on 0 lost and 5 on Odd: what
// settleRound leaves for the next round.
void afterAWin(GameState& state) {
  state.rideArmed = "N";
  state.money = 545;
  state.lastWinnings = 370;
  state.rideInsideBets[17] = 10;
  state.rideInsideBets[kNumberZero] = 3;
  state.rideOutsideBets[kOdd] = 5;
}

TEST(OfferLetItRide, TheFirstRoundOnlyArmsTheOffer) {
  BettingSession game;
  afterAWin(game.state());
  game.state().rideArmed = "";
  ASSERT_TRUE(game.run(offerLetItRide));  // no question asked
  EXPECT_EQ(game.state().rideArmed, "N");
  EXPECT_EQ(game.state().rideInsideBets[17], 10);
  EXPECT_EQ(game.state().lastWinnings, 370);
  EXPECT_EQ(game.state().totalBet, 0);
}

TEST(OfferLetItRide, CarryPutsTheWinningStakesBackAndCountsThem) {
  BettingSession game;
  afterAWin(game.state());
  EXPECT_FALSE(game.run(offerLetItRide));
  EXPECT_EQ(game.cells(15, 3, 16), "  Let It Ride?");
  EXPECT_EQ(game.cells(16, 3, 12), "     <Y/N>");

  game.type("y");
  ASSERT_TRUE(game.run(offerLetItRide));
  const GameState& state = game.state();
  EXPECT_EQ(state.insideBets[17], 10);
  EXPECT_EQ(state.insideBets[kNumberZero], 3);
  EXPECT_EQ(state.outsideBets[kOdd], 5);
  EXPECT_EQ(state.totalBet, 18);
  EXPECT_EQ(state.ride, "Y");
  EXPECT_EQ(state.numberEntry, "0");  // the last marker drawn: 0 comes after 1..36
  EXPECT_EQ(state.lastWinnings, 370);
  EXPECT_EQ(state.rideInsideBets[17], 10);
  EXPECT_EQ(game.cells(15, 3, 16), "              ");
  // The markers of 17, of 0 and of Odd are back on the table.
  EXPECT_EQ(game.screenServices().pixelColor(221, 105), 1);
  EXPECT_EQ(game.screenServices().pixelColor(191, 45), 2);
  EXPECT_EQ(game.screenServices().pixelColor(156, 90), 1);
}

TEST(OfferLetItRide, WipeDropsTheStakesAndTheOffer) {
  struct Case {
    const char* name;
    const char* keys;
    Amount last_winnings;
  };
  // Declined, or not offered: nothing won, or the bankroll no longer covers the winnings.
  const Case cases[] = {
      {"declined", "n", 370}, {"nothing won", "", 0}, {"bankroll short", "", 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BettingSession game;
    afterAWin(game.state());
    game.state().lastWinnings = c.last_winnings;
    game.type(c.keys);
    ASSERT_TRUE(game.run(offerLetItRide));
    const GameState& state = game.state();
    EXPECT_EQ(state.ride, "N");
    EXPECT_EQ(state.lastWinnings, 0);
    EXPECT_EQ(state.totalBet, 0);
    EXPECT_EQ(state.rideInsideBets[17], 0);
    EXPECT_EQ(state.rideInsideBets[kNumberZero], 0);
    EXPECT_EQ(state.rideOutsideBets[kOdd], 0);
    EXPECT_EQ(state.insideBets[17], 0);
  }
}

TEST(OfferLetItRide, CarriedStakesStartEntryAtAnotherBet) {
  BettingSession game;
  afterAWin(game.state());
  // Carry, then a second stake on the carried 17 is refused and placed on 18 instead.
  game.type("yy7\n17\ny18\nn");
  ASSERT_TRUE(game.run(takeBets));
  const GameState& state = game.state();
  EXPECT_EQ(state.insideBets[17], 10);
  EXPECT_EQ(state.insideBets[18], 7);
  EXPECT_EQ(state.totalBet, 25);
  EXPECT_EQ(state.ride, "");

  BettingSession spin_at_once;
  afterAWin(spin_at_once.state());
  spin_at_once.type("yn");
  ASSERT_TRUE(spin_at_once.run(takeBets));
  EXPECT_EQ(spin_at_once.state().totalBet, 18);
}

}  // namespace
