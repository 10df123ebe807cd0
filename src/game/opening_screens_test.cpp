// The opening screens run on their own over a recording host: the Good Luck sweep with its
// pauses, the any-key wait, and the answers the choosers take.
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/recording_game.h"

namespace {

const std::string kAreaBlanks(35, ' ');

class OpeningScreensTest : public ::testing::Test {
 protected:
  // The picture files are read from the current directory, where the build draws them.
  void SetUp() override { ASSERT_EQ(::chdir(QUORVA_BUILD_DIR), 0); }
};

// Rows 15 to 23 of the wide area hold nothing but `text` at (row, 15); row 0 for none.
void expectOnlyGoodLuck(const std::string& grid, int text_row, const std::string& text) {
  for (int row = 15; row <= 23; ++row) {
    std::string want = kAreaBlanks;
    if (row == text_row) want.replace(12, text.size(), text);
    EXPECT_EQ(gridCells(grid, row, 3, 35), want) << "row " << row;
  }
}

TEST_F(OpeningScreensTest, GoodLuckMovesDownOneRowPerPauseAndLeavesNothing) {
  RecordedGame rig;
  rig.typeAhead({"n"});
  showWelcome(rig.game);
  EXPECT_EQ(rig.host.pauses, std::vector<int>(7, 50));
  ASSERT_EQ(rig.host.screens_at_pauses.size(), 7u);
  {
    SCOPED_TRACE("first pause");
    expectOnlyGoodLuck(rig.host.screens_at_pauses[0], 16, "Good Luck");
  }
  for (int row = 17; row <= 22; ++row) {
    SCOPED_TRACE("sweep at row " + std::to_string(row));
    expectOnlyGoodLuck(rig.host.screens_at_pauses[static_cast<std::size_t>(row - 16)], row,
                       "Good Luck!");
  }
  const std::string after = readTextGrid(rig.screen);
  expectOnlyGoodLuck(after, 0, "");
  EXPECT_EQ(gridCells(after, 14, 10, 21), "Welcome to the Casino");
}

TEST_F(OpeningScreensTest, AnyKeyPromptTakesOneKeyAndEndsBlank) {
  RecordedGame rig;
  rig.typeAhead({keys::special(keys::Scan::F1), "y"});
  anyKeyPrompt(rig.game);
  EXPECT_EQ(rig.system.keyBuffer().size(), 1u);
  ASSERT_EQ(rig.host.screens_at_keys.size(), 1u);
  EXPECT_EQ(gridCells(rig.host.screens_at_keys[0], 23, 3, 32), "    Hit The Ever Popular Any Key");
  EXPECT_EQ(gridCells(readTextGrid(rig.screen), 23, 3, 32), std::string(32, ' '));
}

TEST_F(OpeningScreensTest, MusicChooserTakesOnlyMOrN) {
  const struct {
    std::vector<Key> keys;
    std::string music_choice;
  } cases[] = {
      {{"m"}, "Y"},
      {{"M"}, "Y"},
      {{"n"}, "N"},
      {{"Y", "y", "A", "\r", "N"}, "N"},
      {{Key{'\0', 'M'}, "n"}, "N"},  // a special key whose scan code is the letter's code
  };
  for (const auto& c : cases) {
    RecordedGame rig;
    rig.typeAhead(c.keys);
    chooseMusic(rig.game);
    EXPECT_EQ(rig.game.state.musicChoice, c.music_choice) << "first key " << c.keys.front();
    EXPECT_TRUE(rig.system.keyBuffer().empty());
    for (int row = 16; row <= 18; ++row)
      EXPECT_EQ(gridCells(readTextGrid(rig.screen), row, 3, 35), kAreaBlanks);
  }
}

TEST_F(OpeningScreensTest, ColorChooserLeavesTheSchemeSetAndInForce) {
  RecordedGame rig;
  rig.typeAhead({"n", "N", "x", "n", "a"});  // three steps; "x" is no answer
  chooseColorScheme(rig.game);
  EXPECT_EQ(rig.game.state.background, 3);
  EXPECT_EQ(rig.game.state.palette, 0);
  EXPECT_EQ(rig.screen.background(), 3);
  EXPECT_EQ(rig.screen.palette(), 0);
  for (int row = 15; row <= 20; ++row)
    EXPECT_EQ(gridCells(readTextGrid(rig.screen), row, 3, 35), kAreaBlanks) << "row " << row;
}

}  // namespace
