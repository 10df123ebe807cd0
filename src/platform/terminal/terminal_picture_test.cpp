// The terminal's picture in each mode: where the screen goes, which rows it shows, and where the
// cursor is.
#include "platform/terminal/terminal_picture.h"

#include <gtest/gtest.h>

namespace {

// Checks composed pictures cell by cell against positions worked out by hand. Apart from the text
// screen's test, the tests start from the graphics screen built here, with a question mark at row
// 15, column 3 and the line entry's cursor two columns further on. The layout is chosen from a
// made-up terminal size, so no real terminal is needed, and the picture is then read back through
// its cells, its sixel image and its cursor.
ScreenServices graphicsAtLineEntry() {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(15, 3);
  screen.printText("? ", false);
  screen.setLineCursor(CellPosition{15, 5});
  return screen;
}

// No capabilities are passed, so tests that need sixel call composePicture themselves.
TerminalPicture composed(const ScreenServices& screen, const TerminalSize& size,
                         PictureRequest request = PictureRequest::Automatic,
                         bool block_cursor_shown = true) {
  return composePicture(screen, choosePictureLayout(size, {}, request), size, block_cursor_shown);
}

TEST(TerminalPicture, CompactCentredWithTheTerminalsCursor) {
  const ScreenServices screen = graphicsAtLineEntry();
  const TerminalPicture picture = composed(screen, {90, 30, 0, 0}, PictureRequest::Compact);
  EXPECT_EQ(picture.canvas, (CellArea{0, 0, 90, 30}));
  // 80 x 25 centred: from column 5 and row 2; the '?' of cell (15, 3) in the first of its two.
  EXPECT_EQ(picture.cells.at(5 + 4, 2 + 14).ch, U'?');
  // Each screen cell is two columns wide here, so column 5 starts 8 columns into the picture, and
  // the picture starts at column 5 of the terminal.
  EXPECT_EQ(picture.cursor, (CellPosition{2 + 14, 5 + 8}));
  EXPECT_TRUE(picture.cells.at(4, 16).default_colors);  // beside the picture
  EXPECT_TRUE(picture.cells.at(9, 1).default_colors);   // above it
  EXPECT_FALSE(picture.cells.at(5, 2).default_colors);
}

TEST(TerminalPicture, HalfBlocksDrawTheBlockCursorInItsBlinkPhase) {
  const ScreenServices screen = graphicsAtLineEntry();
  const Rgb ink = graphicsColor(3, 0, 0);
  const TerminalSize size{320, 100, 0, 0};
  const TerminalPicture shown = composed(screen, size);
  const TerminalPicture hidden = composed(screen, size, PictureRequest::Automatic, false);
  EXPECT_FALSE(shown.cursor);
  // Cell (15, 5) is pixels x 32..39, y 112..119: terminal rows 56..59.
  for (int row = 56; row < 60; ++row)
    for (int column = 32; column < 40; ++column) {
      EXPECT_EQ(shown.cells.at(column, row).background, ink);
      EXPECT_EQ(hidden.cells.at(column, row).background, graphicsColor(0, 0, 0));
    }
  // The cell just right of the block is the same in both phases, so the blink touches nothing
  // beside it.
  EXPECT_EQ(shown.cells.at(40, 56), hidden.cells.at(40, 56));
}

TEST(TerminalPicture, OneRowShortLeavesOutTheLowestRowThatHoldsNothing) {
  ScreenServices screen = graphicsAtLineEntry();
  screen.fillBox(0, 192, 319, 199, 1);  // the bottom row drawn, the one above it empty
  const Rgb drawn = graphicsColor(1, 0, 0);
  // Half blocks take four terminal rows for each row of the screen, so 96 rows hold 24 of the 25.
  const TerminalPicture picture = composed(screen, {320, 96, 0, 0});
  ASSERT_EQ(picture.cells.rows, 96);
  EXPECT_EQ(picture.cells.at(0, 95).background, drawn);
  EXPECT_EQ(picture.cells.at(0, 92).background, drawn);  // row 25 now in the place of row 24
  EXPECT_NE(picture.cells.at(0, 91).background, drawn);
  // The cursor's row lies above the one left out, so it stays at terminal row 56.
  EXPECT_EQ(picture.cells.at(32, 56).background, graphicsColor(3, 0, 0));  // the cursor's row
  EXPECT_FALSE(picture.content_left_out);

  // With every row drawn, the rows of text are kept and the picture says one went.
  screen.fillBox(0, 0, 319, 199, 1);
  // Printed after the fill, which would otherwise paint over it. Its row must survive as text and
  // land on the last of the 24 terminal rows.
  screen.setTextPosition(25, 1);
  screen.printText("Bottom line", false);
  const TerminalPicture full = composed(screen, {80, 24, 0, 0});
  EXPECT_TRUE(full.content_left_out);
  EXPECT_EQ(full.cells.at(0, 23).ch, U'B');
}

TEST(TerminalPicture, TextScreenCentredAsCharactersInEveryPictureMode) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextPosition(2, 1);
  screen.printText("Thank you", false);
  // The column and row are where the text screen's top left falls in the whole terminal: 80 x 25
  // in 320 x 100 gives (320 - 80) / 2 = 120 and (100 - 25) / 2 = 37.
  const struct {
    TerminalSize size;
    TerminalCapabilities caps;
    int column;
    int row;
  } cases[] = {
      {{320, 100, 0, 0}, {}, 120, 37},   {{400, 120, 0, 0}, {}, 160, 47},  // the canvas centred
      {{100, 30, 8, 16}, {true}, 10, 2}, {{80, 24, 0, 0}, {}, 0, 0},
      {{200, 60, 0, 0}, {}, 60, 18},  // quadrants of 24 rows: the text screen's 24
  };
  for (const auto& c : cases) {
    const PictureLayout layout = choosePictureLayout(c.size, c.caps);
    const TerminalPicture picture = composePicture(screen, layout, c.size, true);
    EXPECT_FALSE(picture.sixel_image);
    // The cells are indexed within the canvas, so its origin comes off first: at 400 x 120 the
    // canvas starts at column 40, row 10, and 160, 47 becomes 120, 37.
    const int column = c.column - picture.canvas.column;
    const int row = c.row - picture.canvas.row;
    EXPECT_EQ(picture.cells.at(column, row + 1).ch, U'T') << c.size.columns;
    EXPECT_EQ(picture.cells.at(column + 8, row + 1).ch, U'u') << c.size.columns;
    // The last of the 80 columns is blank but still belongs to the picture, so it must not have
    // the terminal's default colours.
    EXPECT_FALSE(picture.cells.at(column + 79, row).default_colors) << c.size.columns;
  }
}

TEST(TerminalPicture, SixelCentredAndTooSmallTheMessage) {
  const ScreenServices screen = graphicsAtLineEntry();
  const TerminalSize size{100, 30, 8, 16};
  const TerminalPicture sixel =
      composePicture(screen, choosePictureLayout(size, {true}), size, true);
  ASSERT_TRUE(sixel.sixel_image);
  // The size is that of the unscaled image, although it covers 80 x 25 cells of 8 x 16 pixels,
  // which is 640 x 400.
  EXPECT_EQ(sixel.sixel_image->width, 320);
  EXPECT_EQ(sixel.sixel_image->height, 200);
  EXPECT_EQ(sixel.sixel_image->at(32, 112), graphicsColor(3, 0, 0));
  EXPECT_EQ(sixel.sixel_cell, (CellPosition{2, 10}));  // 80 x 25 cells of 100 x 30

  const TerminalPicture small = composed(screen, {60, 10, 0, 0});
  std::u32string line;
  for (int column = 0; column < 15; ++column) line += small.cells.at(column, 0).ch;
  EXPECT_EQ(line, U"Quorva Roulette");
  EXPECT_FALSE(small.cursor);
}

// At 65535 x 65535 a grid of the whole terminal would hold over four billion cells, so the canvas
// has to stay within 320 x 100.
TEST(TerminalPicture, HugeTerminalsDrawOnlyTheLargestPictureCentred) {
  const ScreenServices screen = graphicsAtLineEntry();
  for (const TerminalSize size : {TerminalSize{65535, 65535, 0, 0}, TerminalSize{5000, 2000, 0, 0},
                                  TerminalSize{65535, 90, 0, 0}, TerminalSize{79, 65535, 0, 0}}) {
    const TerminalPicture picture = composed(screen, size);
    EXPECT_LE(picture.cells.columns, 320);
    EXPECT_LE(picture.cells.rows, 100);
    EXPECT_EQ(picture.cells.cells.size(), static_cast<std::size_t>(picture.cells.columns) *
                                              static_cast<std::size_t>(picture.cells.rows));
    // The exact place is checked where both sides have room for the full canvas; the narrow and
    // the low terminal are held to the upper limits alone.
    if (size.columns >= 320 && size.rows >= 100) {
      EXPECT_EQ(picture.canvas,
                (CellArea{(size.columns - 320) / 2, (size.rows - 100) / 2, 320, 100}));
    }
  }
}

}  // namespace
