// Bet entry through roulette-script: "Too Much" and its rests, second stakes, the abandoned
// outside bet, outside codes at the number prompt, and quitting with no bet.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/script_run.h"

namespace {

using script::cells;

const std::string& screenAt(const script::Run& run, int index) {
  return run.screens.at(static_cast<std::size_t>(index));
}

// The tick of an event line "<tick> <text>".
long long tickOf(const std::string& event) {
  std::istringstream in(event);
  long long tick = -1;
  in >> tick;
  return tick;
}

int countEvents(const script::Run& run, const std::string& text) {
  int count = 0;
  for (const std::string& event : run.events) count += event.find(text) != std::string::npos;
  return count;
}

TEST(BetEntry, TooMuchPlaysFiveRestsThatHoldTheGameOnlyWithMusicOff) {
  struct Case {
    const char* opening;
    const char* rest;  // the rests at the tempo in force
    bool holds_game;   // foreground: the game waits about 2 s with "Too Much" up
  };
  const Case cases[] = {{script::kQuickOpening, "rest 300", true},
                        {script::kQuickOpeningWithMusic, "rest 211", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    // 150 on 17, then 60 more: too much for a bankroll of 200. The keys end at "Your Bet?".
    const script::Run run = script::run(std::string(c.opening) + "150\n17\ny60\n");
    ASSERT_EQ(run.exit_status, 3);
    ASSERT_GE(run.events.size(), 2u);
    EXPECT_EQ(countEvents(run, c.rest), 5);
    std::string last_key;
    std::string exit;
    for (const std::string& event : run.events) {
      if (event.find(" key ") != std::string::npos) last_key = event;
      if (event.find(" exit ") != std::string::npos) exit = event;
    }
    const long long waited_ticks = tickOf(exit) - tickOf(last_key);
    // Until the fourth of five 300-tick rests is in its last tick.
    if (c.holds_game) {
      EXPECT_GE(waited_ticks, 4 * 300 - 1);
    } else {
      // Only the frames that show "Too Much" before it is cleared pass, not one rest.
      EXPECT_LT(waited_ticks, 211);
    }
    EXPECT_EQ(cells(run.lastScreen(), 15, 6, 14), "Your Bet?");
    EXPECT_EQ(cells(run.lastScreen(), 19, 5, 12), "        ");  // "Too Much" is gone
  }
}

TEST(BetEntry, ASecondStakeAsksToTryAgain) {
  struct Case {
    const char* name;
    const char* keys;  // up to the refusal's "Try Again?"
    const char* answer;
    int row;
    const char* then;
  };
  const Case cases[] = {
      {"number, yes: the number prompt", "10\n17\ny5\n17\n", "y", 15, "    Inside     "},
      {"number, no: the outside menu", "10\n17\ny5\n17\n", "n", 15, "    Outside    "},
      {"zero, yes", "10\n0\ny5\n0\n", "y", 17, "   0 or 00     "},
      {"double zero, no", "10\n00\ny5\n00\n", "n", 16, " B - R - O - E "},
      {"red, yes: the number prompt", "10\nr\ny5\n\nR\n", "y", 16, "   1 - 36      "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const script::Run run = script::run(std::string(script::kQuickOpening) + c.keys + c.answer);
    ASSERT_EQ(run.exit_status, 3);
    ASSERT_GE(run.screens.size(), 2u);
    const std::string& asked = screenAt(run, static_cast<int>(run.screens.size()) - 2);
    EXPECT_EQ(cells(asked, 22, 3, 17), "  Try Again?   ");
    EXPECT_EQ(cells(asked, 23, 3, 17), "    (Y/N)      ");
    EXPECT_EQ(cells(run.lastScreen(), c.row, 3, 17), c.then);
  }
}

TEST(BetEntry, NoAfterARefusedOutsideBetWithdrawsTheAmountAndSpins) {
  // 10 on Red, then 5 more on Red refused; "N": entry ends with the 10 alone. 1 is red.
  const script::Run run = script::run(std::string(script::kQuickOpening) + "10\nr\ny5\nR\nn", "1");
  ASSERT_EQ(run.exit_status, 3);
  EXPECT_EQ(cells(run.lastScreen(), 15, 5, 14), "Bet    $10");
  EXPECT_EQ(cells(run.lastScreen(), 17, 5, 14), "Won    $20");
}

TEST(BetEntry, EnterAloneAtTheOutsideMenuAbandonsTheBet) {
  // 10 on 17, then 5 taken to the outside menu and dropped there.
  const script::Run run = script::run(std::string(script::kQuickOpening) + "10\n17\ny5\n\n\n");
  ASSERT_EQ(run.exit_status, 3);
  EXPECT_EQ(cells(run.lastScreen(), 23, 4, 14), "Bet =   $10");
  EXPECT_EQ(cells(run.lastScreen(), 22, 3, 14), "Left =  $200");
  EXPECT_EQ(cells(run.lastScreen(), 15, 4, 15), "Another Bet?");
}

TEST(BetEntry, TheWholeBankrollEndsEntryAtOnce) {
  const script::Run run = script::run(std::string(script::kQuickOpening) + "199.6\n36\n", "36");
  ASSERT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.findScreen("Another Bet?"), -1);
  EXPECT_EQ(cells(run.lastScreen(), 15, 5, 14), "Bet   $200");
  EXPECT_EQ(cells(run.lastScreen(), 17, 5, 14), "Won  $7200");
}

TEST(BetEntry, AnOutsideCodeAtTheNumberPromptSkipsTheMenu) {
  // Even and the first column, both typed at the number prompt; 4 is even and in column 1.
  const script::Run run = script::run(std::string(script::kQuickOpening) + "5\nE\ny6\nc1\nn", "4");
  ASSERT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.findScreen("    Outside"), -1);
  EXPECT_EQ(cells(run.lastScreen(), 15, 5, 14), "Bet    $11");
  EXPECT_EQ(cells(run.lastScreen(), 17, 5, 14), "Won    $28");
}

TEST(BetEntry, AWorthlessAmountWithNothingStakedLeadsToTheQuitQuestion) {
  struct Case {
    const char* answer;
    int exit_status;
  };
  // "Y" ends the game (the game end then waits for two keys); "N" asks for a bet again.
  const Case cases[] = {{"yxx", 0}, {"n", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const script::Run run = script::run(std::string(script::kQuickOpening) + "abc\nn" + c.answer);
    EXPECT_EQ(run.exit_status, c.exit_status) << run.stderr_text;
    const int asked = run.findScreen("You Made No Bet");
    ASSERT_GE(asked, 0);
    const std::string& quit = screenAt(run, asked);
    EXPECT_EQ(cells(quit, 15, 3, 17), "You Made No Bet");
    EXPECT_EQ(cells(quit, 17, 3, 15), "  Do You Want");
    EXPECT_EQ(cells(quit, 18, 3, 13), "   To Quit?");
    EXPECT_EQ(cells(quit, 23, 3, 12), "     (Y/N)");
    if (c.exit_status == 3) {
      EXPECT_EQ(cells(run.lastScreen(), 15, 6, 14), "Your Bet?");
    }
  }
}

}  // namespace
