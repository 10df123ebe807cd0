// The terminal's picture in each mode: where the screen goes and where the cursor is.
#include "platform/terminal/terminal_picture.h"

#include <gtest/gtest.h>

namespace {

ScreenServices graphicsAtLineEntry() {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(15, 3);
  screen.printText("? ", false);
  screen.setLineCursor(CellPosition{15, 5});
  return screen;
}

TEST(TerminalPicture, CompactUsesTheTerminalsCursor) {
  const ScreenServices screen = graphicsAtLineEntry();
  const TerminalPicture picture =
      composePicture(screen, {PictureMode::Compact, 0}, {90, 30, 0, 0}, true);
  EXPECT_EQ(picture.cells.columns, 90);
  EXPECT_EQ(picture.cells.at(2, 14).ch, U'?');
  EXPECT_EQ(picture.cursor, (CellPosition{14, 4}));
  EXPECT_TRUE(picture.cells.at(40, 0).default_colors);  // beside the picture
  EXPECT_TRUE(picture.cells.at(0, 25).default_colors);  // below it
}

TEST(TerminalPicture, HalfBlocksDrawTheBlockCursorInItsBlinkPhase) {
  const ScreenServices screen = graphicsAtLineEntry();
  const Rgb ink = graphicsColor(3, 0, 0);
  const TerminalSize size{320, 100, 0, 0};
  const TerminalPicture shown = composePicture(screen, {PictureMode::HalfBlocks, 0}, size, true);
  const TerminalPicture hidden = composePicture(screen, {PictureMode::HalfBlocks, 0}, size, false);
  EXPECT_FALSE(shown.cursor);
  // Cell (15, 5) is pixels x 32..39, y 112..119: terminal rows 56..59.
  for (int row = 56; row < 60; ++row)
    for (int column = 32; column < 40; ++column) {
      EXPECT_EQ(shown.cells.at(column, row).background, ink);
      EXPECT_EQ(hidden.cells.at(column, row).background, graphicsColor(0, 0, 0));
    }
  EXPECT_EQ(shown.cells.at(40, 56), hidden.cells.at(40, 56));
}

TEST(TerminalPicture, TextScreenAsCharactersInEveryPictureMode) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextPosition(2, 1);
  screen.printText("Thank you", false);
  for (const PictureLayout layout :
       {PictureLayout{PictureMode::HalfBlocks, 0}, PictureLayout{PictureMode::Sixel, 2},
        PictureLayout{PictureMode::Compact, 0}}) {
    const TerminalPicture picture = composePicture(screen, layout, {320, 100, 0, 0}, true);
    EXPECT_FALSE(picture.sixel_image);
    EXPECT_EQ(picture.cells.at(0, 1).ch, U'T');
    EXPECT_EQ(picture.cells.at(8, 1).ch, U'u');
    EXPECT_FALSE(picture.cells.at(79, 24).default_colors);
    EXPECT_TRUE(picture.cells.at(80, 0).default_colors);
  }
}

TEST(TerminalPicture, SixelHoldsThePictureAndTooSmallTheMessage) {
  const ScreenServices screen = graphicsAtLineEntry();
  const TerminalPicture sixel =
      composePicture(screen, {PictureMode::Sixel, 2}, {80, 25, 8, 16}, true);
  ASSERT_TRUE(sixel.sixel_image);
  EXPECT_EQ(sixel.sixel_image->width, 320);
  EXPECT_EQ(sixel.sixel_image->at(32, 112), graphicsColor(3, 0, 0));

  const TerminalPicture small =
      composePicture(screen, {PictureMode::TooSmall, 0}, {60, 10, 0, 0}, true);
  std::u32string line;
  for (int column = 0; column < 15; ++column) line += small.cells.at(column, 0).ch;
  EXPECT_EQ(line, U"Quorva Roulette");
  EXPECT_FALSE(small.cursor);
}

}  // namespace
