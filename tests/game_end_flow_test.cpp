// The end of the game reached by playing: the summary against 200 for each way of quitting, the
// closing notice as the last screen before the final key, and the exit with status 0.
#include "support/script_run.h"

namespace {

using script::cells;

// After the summary a cursor key ends the first wait and a letter the closing notice.
constexpr const char* kEndKeys = "<Up>x";

struct EndCase {
  std::string name;
  std::string keys;  // the opening and the rounds, up to the key that ends the game
  std::string numbers;
  std::string headline;     // row 15 from column 3
  std::string amount_line;  // row 17 from column 3, empty for none
};

// Cases show by name in test listings.
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class GameEndFlow : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEndFlow, SummaryThenClosingNoticeThenExit) {
  const EndCase& c = GetParam();
  const auto run = script::run(c.keys + kEndKeys, c.numbers);
  ASSERT_EQ(run.exit_status, 0) << run.stderr_text;
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_NE(run.events.back().find("exit 0"), std::string::npos);

  const std::string& summary = run.screens[run.screens.size() - 3];
  EXPECT_EQ(cells(summary, 15, 3, 2 + static_cast<int>(c.headline.size())), c.headline);
  EXPECT_EQ(cells(summary, 23, 3, 17), "Hit the Any Key");
  if (c.amount_line.empty()) {
    EXPECT_EQ(cells(summary, 17, 3, 17), std::string(15, ' '));
  } else {
    EXPECT_EQ(cells(summary, 17, 3, 2 + static_cast<int>(c.amount_line.size())), c.amount_line);
  }

  // The last screen before the final key is the notice on the 80-column screen.
  const std::string& notice = run.screens[run.screens.size() - 2];
  EXPECT_EQ(script::row(notice, 2).size(), 80u);
  EXPECT_EQ(cells(notice, 2, 8, 41), "Thanks for using 'Quorva Roulette'");
  EXPECT_EQ(cells(notice, 23, 28, 52), "You Know Which Key to Hit");

  // Then the screen is cleared in text mode.
  EXPECT_EQ(script::row(run.lastScreen(), 2).size(), 80u);
  EXPECT_EQ(run.lastScreen().find_first_not_of(" \n"), std::string::npos);
}

// Red 1 and black 2 are rigged; "r" at the number prompt bets on Red at once.
INSTANTIATE_TEST_SUITE_P(
    EachWayOfQuitting, GameEndFlow,
    ::testing::Values(
        // No bet and yes to quitting: still 200.
        EndCase{"BrokeEven", "nan0\nny", "", " You Broke Even", ""},
        EndCase{"WonOne", "nan1\nr\nnn", "1", "Congratulations", "You Won $ 1 "},
        EndCase{"LostOne", "nan1\nr\nnn", "2", "  Too Bad!", "You Lost $ 1 "},
        // The whole bankroll on Red ends entry at once; black leaves the player broke.
        EndCase{"BrokeAndQuit", "nan200\nr\nn", "2", "  Too Bad!", "You Lost $ 200 "},
        // Only the final bankroll counts: broke, 200 again, then 50 won on Red.
        EndCase{"BrokeThenWonFifty", "nan200\nr\ny50\nr\nnn", "2,1", "Congratulations",
                "You Won $ 50 "}),
    [](const ::testing::TestParamInfo<EndCase>& test) { return test.param.name; });

TEST(GameEndFlowPaths, TheBrokeRestartReallyRanBeforeTheWin) {
  const auto run = script::run(std::string("nan200\nr\ny50\nr\nnn") + kEndKeys, "2,1");
  ASSERT_EQ(run.exit_status, 0);
  const int broke = run.findScreen("Your Broke");
  ASSERT_GE(broke, 0);
  EXPECT_GE(run.findScreen("$250", broke), 0);
}

}  // namespace
