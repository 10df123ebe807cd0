// Whole rounds through roulette-script: the road of one round, Let It Ride, 0 after a red
// number, going broke, quitting, and figures wider than their fields.
#include <gtest/gtest.h>

#include <string>

#include "support/script_run.h"

namespace {

using script::cells;

std::string opening(const std::string& keys) {
  return std::string(script::kQuickOpening) + keys;
}

// The game end waits for a key twice (the summary, the closing notice) before the process ends.
constexpr const char* kThroughTheEnd = "xx";

// The settlement figures of a snapshot: the Bet, Won and Left lines, label and field.
struct Figures {
  std::string bet;
  std::string won;
  std::string left;
};

Figures figuresOf(const std::string& screen) {
  return {cells(screen, 15, 5, 14), cells(screen, 17, 5, 14), cells(screen, 19, 4, 14)};
}

TEST(BettingRound, TenOnSeventeenAndFiveOnRedThenLetItRide) {
  // Round 1 as the player would play it; Play Again; Let It Ride; spin with the carried stake.
  const script::Run run = script::run(opening("10\n17\ny5\n\nr\nnyynn") + kThroughTheEnd, "17,17");
  ASSERT_EQ(run.exit_status, 0) << run.stderr_text;  // "n" at the second Play Again ends the game

  const int totals = run.findScreen("Bet =");
  ASSERT_GE(totals, 0);
  EXPECT_EQ(cells(run.screens[static_cast<std::size_t>(totals)], 23, 4, 14), "Bet =   $10");
  EXPECT_EQ(cells(run.screens[static_cast<std::size_t>(totals)], 22, 3, 14), "Left =  $200");

  const int first = run.findScreen("Play Again?");
  ASSERT_GE(first, 0);
  const std::string& settled = run.screens[static_cast<std::size_t>(first)];
  EXPECT_EQ(cells(settled, 7, 8, 11), " 17 ");
  const Figures figures = figuresOf(settled);
  EXPECT_EQ(figures.bet, "Bet    $15");
  EXPECT_EQ(figures.won, "Won   $360");
  EXPECT_EQ(figures.left, "Left   $545");

  // The next round offers to let the winning 10 on 17 ride; accepted, entry starts at
  // "Another Bet?" without "Your Bet?" or the totals.
  const int offer = run.findScreen("Let It Ride?", first);
  ASSERT_EQ(offer, first + 1);
  EXPECT_EQ(cells(run.screens[static_cast<std::size_t>(offer)], 16, 3, 12), "     <Y/N>");
  const std::string& carried = run.screens[static_cast<std::size_t>(offer + 1)];
  EXPECT_EQ(cells(carried, 15, 4, 15), "Another Bet?");
  EXPECT_EQ(carried.find("Your Bet?"), std::string::npos);
  EXPECT_EQ(carried.find("Bet ="), std::string::npos);

  // Only the carried 10 is staked, and it wins again: 545 - 10 + 360.
  const int second = run.findScreen("Play Again?", offer);
  ASSERT_GE(second, 0);
  const Figures again = figuresOf(run.screens[static_cast<std::size_t>(second)]);
  EXPECT_EQ(again.bet, "Bet    $10");
  EXPECT_EQ(again.won, "Won   $360");
  EXPECT_EQ(again.left, "Left   $895");
}

TEST(BettingRound, ZeroAfterARedNumberPaysTheZeroAndRedLoses) {
  // Round 1: 1 (red) comes up; round 2, offer declined: 5 on 0 and 10 on Red, 0 comes up.
  const script::Run run = script::run(opening("5\n1\nnyn5\n0\ny10\nr\nn"), "1,0");
  EXPECT_EQ(run.exit_status, 3);
  ASSERT_FALSE(run.screens.empty());
  const std::string& settled = run.lastScreen();
  EXPECT_EQ(cells(settled, 7, 8, 11), "  0 ");
  const Figures figures = figuresOf(settled);
  EXPECT_EQ(figures.bet, "Bet    $15");
  EXPECT_EQ(figures.won, "Won   $180");
  EXPECT_EQ(figures.left, "Left   $540");  // 200 + 175 after round 1, then - 15 + 180
}

TEST(BettingRound, ADeclinedOfferIsGoneAndANoWinRoundMakesNone) {
  // Round 1 wins; round 2 declines the offer and loses; round 3 starts at "Your Bet?".
  const script::Run run = script::run(opening("5\n1\nnyn5\n2\nny"), "1,3");
  EXPECT_EQ(run.exit_status, 3);
  ASSERT_FALSE(run.screens.empty());
  const int declined = run.findScreen("Let It Ride?");
  ASSERT_GE(declined, 0);
  EXPECT_EQ(run.findScreen("Let It Ride?", declined + 1), -1);
  EXPECT_EQ(cells(run.lastScreen(), 15, 6, 14), "Your Bet?");
}

TEST(BettingRound, GoingBrokeOffersAFreshBankrollAndNoLetItRideAtOnce) {
  // Broke in round 1; round 2 (no offer) stakes the new 200 and wins; round 3 offers again.
  const script::Run run = script::run(opening("200\n17\ny200\n18\ny"), "18,18");
  EXPECT_EQ(run.exit_status, 3);
  const int broke = run.findScreen("Your Broke");
  ASSERT_GE(broke, 0);
  const std::string& broke_screen = run.screens[static_cast<std::size_t>(broke)];
  EXPECT_EQ(cells(broke_screen, 15, 6, 15), "Your Broke");
  EXPECT_EQ(cells(broke_screen, 22, 3, 15), "  Play Again?");
  EXPECT_EQ(cells(broke_screen, 17, 5, 14), "          ");

  EXPECT_EQ(cells(run.screens[static_cast<std::size_t>(broke + 1)], 15, 6, 14), "Your Bet?");
  const int won = run.findScreen("Play Again?", broke + 1);
  ASSERT_GE(won, 0);
  EXPECT_EQ(figuresOf(run.screens[static_cast<std::size_t>(won)]).left, "Left  $7200");
  EXPECT_EQ(run.findScreen("Let It Ride?"), won + 1);
}

TEST(BettingRound, NoAtPlayAgainEndsTheGameBrokeOrNot) {
  for (const char* keys : {"200\n17\nn", "10\n18\nnn"}) {
    SCOPED_TRACE(keys);
    const script::Run run = script::run(opening(keys) + kThroughTheEnd, "18");
    EXPECT_EQ(run.exit_status, 0) << run.stderr_text;
    EXPECT_GE(run.findScreen("Play Again?"), 0);
  }
}

TEST(BettingRound, FiguresWiderThanTheirFieldsStayExact) {
  // 200 on 17 twice, the second time 7200: the bankroll reaches 259200, past 16 bits.
  const script::Run run = script::run(opening("200\n17\nyn7200\n17\n"), "17,17");
  EXPECT_EQ(run.exit_status, 3);
  ASSERT_FALSE(run.screens.empty());
  const Figures figures = figuresOf(run.lastScreen());
  EXPECT_EQ(figures.bet, "Bet  $7200");
  EXPECT_EQ(cells(run.lastScreen(), 17, 5, 16), "Won %$259200");
  EXPECT_EQ(cells(run.lastScreen(), 19, 4, 16), "Left %$259200");
}

TEST(BettingRound, TheHouseLimitKeepsTheBankrollWithinItsMark) {
  // All in on 17 twice, 17 coming up: 200, then 7200, then 259200 dollars; the offers to let it
  // ride are declined. A stake could now carry the bankroll past 999999: the whole bankroll, and
  // one dollar more than the house takes, are "Too Much"; the most it takes leaves 999975.
  const std::string keys = opening("200\n17\nyn7200\n17\nyn259200\n21166\n21165\n17\nny1\n");
  const script::Run run = script::run(keys, "17,17,17");
  EXPECT_EQ(run.exit_status, 3);
  const int last_round = run.findScreen("Won %$761940");
  ASSERT_GE(last_round, 0) << run.lastScreen();
  EXPECT_EQ(cells(run.screens[static_cast<std::size_t>(last_round)], 19, 4, 16), "Left %$999975");
  // With the bankroll at the limit no ride is offered, and even one dollar is "Too Much".
  EXPECT_EQ(run.findScreen("Let It Ride?", last_round), -1);
  int too_much_rests = 0;
  for (const std::string& event : run.events) too_much_rests += event.ends_with(" rest 300");
  EXPECT_EQ(too_much_rests, 3 * 5);
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(cells(run.lastScreen(), 15, 6, 14), "Your Bet?");
}

}  // namespace
