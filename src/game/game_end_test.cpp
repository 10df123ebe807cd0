// The game end run on its own over a recording host: the order of the summary, the tunes, the
// pause, the closing notice with its colours, and the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/process_exit.h"
#include "support/recording_game.h"

namespace {

// Runs endGame with `keys` typed ahead; the exit status, or -1 when it ran out of keys.
struct EndRig : RecordedGame {
  int run(Amount money, const std::string& music_choice, const std::vector<Key>& keys) {
    game.state.money = money;
    game.state.musicChoice = music_choice;
    typeAhead(keys);
    try {
      endGame(game);
    } catch (const ProgramExit& exit) {
      return exit.status;
    } catch (const OutOfKeys&) {
      return -1;
    }
    return -2;  // endGame returned
  }
};

const std::vector<Key> kTwoSpecialKeys = {keys::special(keys::Scan::Down),
                                          keys::special(keys::Scan::F10)};

class EndGameTest : public ::testing::Test {
 protected:
  // The picture files are read from the current directory, where the build draws them.
  void SetUp() override { ASSERT_EQ(::chdir(QUORVA_BUILD_DIR), 0); }
};

TEST_F(EndGameTest, SummaryPlaqueAndTunesFollowTheFinalBankroll) {
  const struct {
    Amount money;
    std::string headline;     // row 15 from column 3
    std::string amount_line;  // row 17 from column 3, empty for none
    std::string plaque;       // row 7 from column 6, empty for none
    int tune_tones;           // win tune: six notes, lose tune: two
  } cases[] = {
      {201, "Congratulations", "You Won $ 1 ", " Winner ", 2 * 6},
      {250, "Congratulations", "You Won $ 50 ", " Winner ", 2 * 6},
      {200, " You Broke Even", "", "", 6},
      {199, "  Too Bad!", "You Lost $ 1 ", " Loser! ", 2 * 2},
      {0, "  Too Bad!", "You Lost $ 200 ", " Loser! ", 2 * 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("money " + std::to_string(c.money));
    EndRig rig;
    EXPECT_EQ(rig.run(c.money, "Y", kTwoSpecialKeys), 0);
    ASSERT_EQ(rig.host.screens_at_keys.size(), 2u);
    const std::string& summary = rig.host.screens_at_keys[0];
    EXPECT_EQ(gridCells(summary, 15, 3, c.headline.size()), c.headline);
    EXPECT_EQ(gridCells(summary, 23, 3, 15), "Hit the Any Key");
    if (c.amount_line.empty()) {
      EXPECT_EQ(gridCells(summary, 17, 3, 15), std::string(15, ' '));
    } else {
      EXPECT_EQ(gridCells(summary, 17, 3, c.amount_line.size()), c.amount_line);
    }
    if (c.plaque.empty()) {
      EXPECT_FALSE(rig.watcher.seen) << "no spin on break-even";
      EXPECT_EQ(rig.game.state.spinTurns, 0);
    } else {
      EXPECT_EQ(gridCells(summary, 6, 6, 8), std::string(8, ' '));
      EXPECT_EQ(gridCells(summary, 7, 6, 8), c.plaque);
      EXPECT_EQ(gridCells(summary, 8, 6, 8), std::string(8, ' '));
      EXPECT_EQ(rig.game.state.spinTurns, 15);
    }
    EXPECT_EQ(rig.speaker.tones_handed, c.tune_tones);
    EXPECT_EQ(rig.host.pauses, std::vector<int>{1000});
  }
}

TEST_F(EndGameTest, WithoutMusicNoTunePlaysButTheSpinPlaqueAndPauseStay) {
  EndRig rig;
  EXPECT_EQ(rig.run(150, "N", kTwoSpecialKeys), 0);
  EXPECT_EQ(rig.speaker.tones_handed, 0);
  EXPECT_TRUE(rig.watcher.seen);
  EXPECT_EQ(rig.game.state.spinTurns, 15);
  EXPECT_EQ(rig.host.pauses, std::vector<int>{1000});
  EXPECT_EQ(gridCells(rig.host.screens_at_keys.at(0), 7, 6, 8), " Loser! ");
}

// A loss shows its amount before the wheel turns; a win only after the spin and the plaque.
TEST_F(EndGameTest, LossShowsTheAmountBeforeTheSpinAndAWinAfterIt) {
  EndRig loss;
  loss.run(120, "N", kTwoSpecialKeys);
  ASSERT_TRUE(loss.watcher.seen);
  EXPECT_EQ(gridCells(loss.watcher.text_at_first_picture, 15, 3, 10), "  Too Bad!");
  EXPECT_EQ(gridCells(loss.watcher.text_at_first_picture, 17, 3, 14), "You Lost $ 80 ");

  EndRig win;
  win.run(260, "N", kTwoSpecialKeys);
  ASSERT_TRUE(win.watcher.seen);
  EXPECT_EQ(gridCells(win.watcher.text_at_first_picture, 15, 3, 15), "Congratulations");
  EXPECT_EQ(gridCells(win.watcher.text_at_first_picture, 17, 3, 13), std::string(13, ' '));
  EXPECT_EQ(gridCells(win.host.screens_at_keys.at(0), 17, 3, 13), "You Won $ 60 ");
}

TEST_F(EndGameTest, ClosingNoticeWaitsForAKeyInItsColours) {
  EndRig rig;
  EXPECT_EQ(rig.run(200, "N", {"x"}), -1);  // stopped at the notice: the last key is left out
  ASSERT_EQ(rig.screen.mode(), ScreenMode::Text);
  const std::string notice = readTextGrid(rig.screen);
  EXPECT_EQ(gridCells(notice, 2, 8, 34), "Thanks for using 'Quorva Roulette'");
  EXPECT_EQ(gridCells(notice, 23, 28, 25), "You Know Which Key to Hit");

  // The first cell of a line of each colour group, and lines that keep the colour before them.
  const struct {
    int row;
    int column;
    int foreground;
  } colours[] = {{2, 8, 1},    {4, 8, 3},    {9, 8, 3},  {14, 8, 3}, {16, 23, 18},
                 {18, 23, 18}, {19, 22, 18}, {22, 5, 4}, {23, 28, 3}};
  for (const auto& c : colours) {
    EXPECT_EQ(rig.screen.textCell(c.row, c.column).foreground, c.foreground) << "row " << c.row;
    EXPECT_EQ(rig.screen.textCell(c.row, c.column).background, 0) << "row " << c.row;
  }
}

TEST_F(EndGameTest, TheLastKeyLeavesABlankTextScreenAndExitsWithZero) {
  EndRig rig;
  EXPECT_EQ(rig.run(200, "N", kTwoSpecialKeys), 0);
  EXPECT_EQ(rig.system.keyBuffer().size(), 0u);
  EXPECT_EQ(rig.screen.mode(), ScreenMode::Text);
  EXPECT_EQ(readTextGrid(rig.screen).find_first_not_of(" \n"), std::string::npos);
}

// A key typed ahead ends the wait at once; the keys after it stay for the next wait.
TEST_F(EndGameTest, EachWaitTakesExactlyOneKey) {
  EndRig rig;
  EXPECT_EQ(rig.run(200, "N", {"a", "b", "c"}), 0);
  EXPECT_EQ(rig.host.screens_at_keys.size(), 2u);
  EXPECT_EQ(rig.system.keyBuffer().size(), 1u);
}

}  // namespace
