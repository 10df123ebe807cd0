// Bet entry driven by typed keys: where the stakes land and what the round total holds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "betting/amount_rules.h"
#include "support/betting_session.h"

namespace {

using Stakes = std::map<int, Amount>;  // index -> stake, only the stakes above 0

// Reduces either stake array to its non-zero entries, so a case lists just the places it expects
// to be filled. Index 0 is skipped because it is no place on the table; the main test checks it
// separately.
Stakes stakesOf(const auto& bets) {
  Stakes stakes;
  for (std::size_t i = 1; i < bets.size(); ++i)
    if (bets[i] != 0) stakes[static_cast<int>(i)] = bets[i];
  return stakes;
}

constexpr int kRed = static_cast<int>(OutsideBet::Red);
constexpr int kEven = static_cast<int>(OutsideBet::Even);
constexpr int kColumn1 = static_cast<int>(OutsideBet::Column1);

struct EntryCase {
  const char* name;
  // Entries end with a line feed, while Y/N answers are single keys without one: "y6\n" answers
  // yes and then enters the amount 6.
  const char* keys;
  bool ends;  // false: entry still waits for a key when the keys run out
  // Includes an amount still pending when the keys run out, so it can exceed the sum of the stakes
  // listed below.
  Amount total_bet;
  Stakes inside;
  Stakes outside;
};

// Each case plays a whole entry in a fresh session and compares the total with the stakes, which
// shows both amounts lost on the way and amounts counted twice.
TEST(TakeBets, StakesLandWhereTheKeysPutThemAndTheTotalMatches) {
  // In "ties to even", 2.5 becomes 2 and 3.5 becomes 4, a total of 6. In "second stake on 0, then
  // outside", the n at "Try Again?" opens the outside menu with the 5 still pending, and r puts it
  // on Red for a total of 10. "waiting at try again" stops with 10 staked and 5 pending, hence 15.
  const EntryCase cases[] = {
      {"number", "10\n17\nn", true, 10, {{17, 10}}, {}},
      {"zero and double zero", "5\n0\ny6\n00\nn", true, 11, {{37, 5}, {38, 6}}, {}},
      {"refused amounts", "-5\n.5\n+5\n\n200.4\n5abc\n17\nn", true, 5, {{17, 5}}, {}},
      {"ties to even", "2.5\n1\ny3.5\n2\nn", true, 6, {{1, 2}, {2, 4}}, {}},
      {"whole bankroll ends entry", "200\n36\n", true, 200, {{36, 200}}, {}},
      {"rounds up to the bankroll", "199.6\n0\n", true, 200, {{37, 200}}, {}},
      {"code at the number prompt", "5\nE\ny6\nc1\nn", true, 11, {}, {{kEven, 5}, {kColumn1, 6}}},
      {"outside menu", "5\n\nx\nr\nn", true, 5, {}, {{kRed, 5}}},
      {"not a code and worth 0", "5\nC 1\n2\nn", true, 5, {{2, 5}}, {}},
      {"numbers off the table", "5\n000\n37\n-3\n0.3\n0.5\n36.8\n0.6\nn", true, 5, {{1, 5}}, {}},
      {"abandoned outside bet", "10\n17\ny5\n\n\nn", true, 10, {{17, 10}}, {}},
      {"second stake, try again", "10\n17\ny5\n17\ny18\nn", true, 15, {{17, 10}, {18, 5}}, {}},
      {"second stake on 0, then outside", "5\n0\ny5\n0\nnr\nn", true, 10, {{37, 5}}, {{kRed, 5}}},
      {"second outside stake withdrawn", "10\nr\ny5\nR\nn", true, 10, {}, {{kRed, 10}}},
      {"second outside, try a number", "10\nr\ny5\nr\ny9\nn", true, 15, {{9, 5}}, {{kRed, 10}}},
      {"too much keeps the total", "150\n17\ny60\n50\nr\n", true, 200, {{17, 150}}, {{kRed, 50}}},
      {"zero stake is a place", "10\n17\ny0\n18\ny5\n18\nn", true, 15, {{17, 10}, {18, 5}}, {}},
      {"nothing staked asks to quit", "abc\nn", false, 0, {}, {}},
      {"no quit, bet after all", "abc\nnn7\n7\nn", true, 7, {{7, 7}}, {}},
      {"waiting at try again", "10\n17\ny5\n17\n", false, 15, {{17, 10}}, {}},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    BettingSession game;
    game.type(c.keys);
    // The run returns false when entry still wants a key after the last one typed, so a dialogue
    // that asks one question too many fails here.
    EXPECT_EQ(game.run(takeBets), c.ends);
    const GameState& state = game.state();
    EXPECT_EQ(state.totalBet, c.total_bet);
    EXPECT_EQ(stakesOf(state.insideBets), c.inside);
    EXPECT_EQ(stakesOf(state.outsideBets), c.outside);
    // Entries such as 0.3 round to 0 and must not leave a stake at this index.
    EXPECT_EQ(state.insideBets[0], 0);
    EXPECT_EQ(state.money, kStartingMoney);  // stakes come off the bankroll only when settled
  }
}

// Checks that the marker follows the place that was bet on, for numbers, both zeros, a code at the
// number prompt and a code from the outside menu.
TEST(TakeBets, EachPlacedBetGetsItsMarker) {
  struct Case {
    const char* keys;
    int x;
    int y;
    int color;
  };
  // The entries "0.6" and "07" must mark the numbers they stand for, 1 and 7, although their text
  // differs from the plain number. The two zeros are expected in colour 2, the other places in
  // colour 1.
  const Case cases[] = {
      {"10\n17\nn", 220, 105, 1},  {"10\n0.6\nn", 180, 55, 1}, {"10\n07\nn", 180, 75, 1},
      {"10\n0\nn", 190, 45, 2},    {"10\n00\nn", 238, 45, 2},  {"10\nc3\nn", 270, 175, 1},
      {"10\n\nr\nn", 155, 150, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    BettingSession game;
    game.type(c.keys);
    ASSERT_TRUE(game.run(takeBets));
    // Circles of radius 1 to 5 around the centre (which the smallest circle leaves out).
    EXPECT_EQ(game.screenServices().pixelColor(c.x + 1, c.y), c.color);
    // This point lies on the largest circle and the one before it on the smallest, so a marker of
    // the wrong size is noticed as well.
    EXPECT_EQ(game.screenServices().pixelColor(c.x - 5, c.y), c.color);
  }
}

// If the old total survived, the new bet of 10 would bring it to 50 instead of 10.
TEST(TakeBets, EntryClearsTheStakesOfTheRoundBefore) {
  BettingSession game;
  game.state().insideBets[5] = 20;
  game.state().outsideBets[kRed] = 20;
  game.state().totalBet = 40;
  game.type("10\n17\nn");
  ASSERT_TRUE(game.run(takeBets));
  EXPECT_EQ(stakesOf(game.state().insideBets), (Stakes{{17, 10}}));
  EXPECT_TRUE(stakesOf(game.state().outsideBets).empty());
  EXPECT_EQ(game.state().totalBet, 10);
}

TEST(TakeBets, ShowsTheTotalsAndTheRefusalInTheMessageBox) {
  BettingSession game;
  game.type("10\n17\n");
  EXPECT_FALSE(game.run(takeBets));
  // The columns are inclusive: 4 to 14 are eleven cells, five for the label, one gap and five for
  // the number field.
  EXPECT_EQ(game.cells(23, 4, 14), "Bet =   $10");
  EXPECT_EQ(game.cells(22, 3, 14), "Left =  $200");
  EXPECT_EQ(game.cells(15, 4, 15), "Another Bet?");

  // Stops at the question after the refused second bet on 17.
  BettingSession refused;
  refused.type("10\n17\ny5\n17\n");
  EXPECT_FALSE(refused.run(takeBets));
  // The flicker ends blank and the question stands alone.
  EXPECT_EQ(refused.cells(22, 3, 17), "  Try Again?   ");
  // The blanks around the text are part of the check: a leftover letter of the longer refusal line
  // would show up in them.
  EXPECT_EQ(refused.cells(23, 3, 17), "    (Y/N)      ");
}

// Presents the screen whenever a text cell is about to be overwritten before it was seen, and
// keeps the message box rows 22 and 23 of every presented frame.
class FramePresenter : public ScreenObserver {
 public:
  explicit FramePresenter(ScreenServices& screen) : screen_(screen), registration_(screen, *this) {}
  void beforeOverwritingUnpresentedText() override {
    const std::string grid = readTextGrid(screen_);
    // The extra character is the line break after each row of the grid. Rows count from 1, so
    // skipping 21 lines reaches row 22, and two lines are kept.
    const std::size_t line_length = ScreenServices::kGraphicsColumns + 1;
    frames_.push_back(grid.substr(21 * line_length, 2 * line_length));
    // Without this the text would still count as unseen, and one flicker pass could be recorded
    // more than once.
    screen_.markPresented();
  }
  void beforePicturePut(int, int) override {}
  // A frame adds at most 1, however often the text occurs in it, so the result is a number of
  // frames, not of occurrences.
  int framesShowing(const std::string& text) const {
    int count = 0;
    for (const std::string& frame : frames_) count += frame.find(text) != std::string::npos;
    return count;
  }

 private:
  ScreenServices& screen_;
  std::vector<std::string> frames_;
  // Declared last, so that the frame list exists before the observer is registered and outlives
  // the registration.
  ScreenObserverRegistration registration_;
};

// In each pass the clear overwrites words not yet presented, which yields one frame. Fifteen
// passes must therefore give fifteen frames with both lines of the refusal.
TEST(TakeBets, ASecondStakeFlickersTheRefusalFifteenTimes) {
  struct Case {
    const char* keys;
    const char* second_line;
  };
  // The second case types the code in the other case the second time, so it also shows that "b"
  // and "B" are the same place.
  const Case cases[] = {{"10\n17\ny5\n17\n", "Bet That Number"},
                        {"10\nb\ny5\nB\n", "  Bet On That"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    BettingSession game;
    FramePresenter presenter(game.screenServices());
    game.type(c.keys);
    EXPECT_FALSE(game.run(takeBets));
    EXPECT_EQ(presenter.framesShowing("You've Already"), 15);
    EXPECT_EQ(presenter.framesShowing(c.second_line), 15);
    EXPECT_EQ(game.cells(22, 5, 14), "Try Again?");
  }
}

// With the bankroll already at the limit, even a stake of 1 that the player can afford is refused,
// and entry waits at the amount prompt again with nothing counted.
TEST(TakeBets, TheHouseLimitRefusesAStakeThatCouldPassIt) {
  BettingSession game;
  game.state().money = kHouseLimit;
  game.type("1\n");
  EXPECT_FALSE(game.run(takeBets));
  EXPECT_EQ(game.state().totalBet, 0);
  EXPECT_EQ(game.cells(15, 6, 14), "Your Bet?");
  // It went the way of "Too Much": the five rests were played, though music is off.
  int rests = 0;
  for (const ScheduledTone& tone : game.tones()) rests += tone.entry.kind == ToneKind::Rest ? 1 : 0;
  EXPECT_GT(rests, 0);
}

}  // namespace
