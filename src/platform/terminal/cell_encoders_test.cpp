// The pictures as cells: half blocks exact, sextants close, compact text readable.
#include "platform/terminal/cell_encoders.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb kA{10, 0, 0};
constexpr Rgb kB{0, 20, 0};
constexpr Rgb kC{0, 15, 5};

RgbImage image(int width, int height, std::vector<Rgb> pixels) {
  return RgbImage{width, height, std::move(pixels)};
}

TEST(CellEncoders, SextantCharacters) {
  const struct {
    unsigned pattern;
    char32_t ch;
  } cases[] = {
      {0, U' '},           {63, U'\u2588'},     {21, U'\u258C'},     {42, U'\u2590'},
      {1, U'\U0001FB00'},  {2, U'\U0001FB01'},  {20, U'\U0001FB13'}, {22, U'\U0001FB14'},
      {41, U'\U0001FB27'}, {43, U'\U0001FB28'}, {62, U'\U0001FB3B'},
  };
  for (const auto& c : cases) EXPECT_EQ(sextantCharacter(c.pattern), c.ch) << c.pattern;
}

TEST(CellEncoders, HalfBlocksAreExact) {
  // 2 x 3: the last row has no pixel below it and repeats itself.
  const CellGrid grid = encodeHalfBlocks(image(2, 3, {kA, kB, kA, kC, kC, kA}));
  ASSERT_EQ(grid.columns, 2);
  ASSERT_EQ(grid.rows, 2);
  EXPECT_EQ(grid.at(0, 0).ch, U' ');  // alike: a blank on that colour
  EXPECT_EQ(grid.at(0, 0).background, kA);
  EXPECT_EQ(grid.at(1, 0).ch, U'\u2580');
  EXPECT_EQ(grid.at(1, 0).foreground, kB);
  EXPECT_EQ(grid.at(1, 0).background, kC);
  EXPECT_EQ(grid.at(0, 1).background, kC);
  EXPECT_EQ(grid.at(1, 1).background, kA);
}

TEST(CellEncoders, SextantsTakeTheTwoMainColours) {
  const struct {
    std::vector<Rgb> pixels;  // 2 x 3, row by row
    char32_t ch;
    Rgb foreground, background;
  } cases[] = {
      {{kA, kA, kA, kA, kA, kA}, U' ', kA, kA},
      {{kB, kA, kA, kA, kA, kA}, U'\U0001FB00', kB, kA},
      {{kB, kA, kB, kA, kB, kA}, U'\u2590', kA, kB},  // a tie: the first colour met is the ground
      {{kA, kA, kA, kA, kB, kB}, U'\U0001FB2D', kB, kA},  // bottom row: pattern 48
      // A third colour goes to the nearer of the two: kC (0,15,5) is nearer kB (0,20,0) than kA.
      {{kA, kA, kA, kA, kB, kC}, U'\U0001FB2D', kB, kA},
  };
  for (const auto& c : cases) {
    const CellGrid grid = encodeSextants(image(2, 3, c.pixels));
    ASSERT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.at(0, 0).ch, c.ch);
    EXPECT_EQ(grid.at(0, 0).background, c.background);
    if (c.ch != U' ') {
      EXPECT_EQ(grid.at(0, 0).foreground, c.foreground);
    }
  }
}

TEST(CellEncoders, SextantsCoverTheScreenIn160By67) {
  const CellGrid grid = encodeSextants(image(320, 200, std::vector<Rgb>(320 * 200, kA)));
  EXPECT_EQ(grid.columns, 160);
  EXPECT_EQ(grid.rows, 67);
}

TEST(CellEncoders, CompactShowsTextAsCharactersAndPicturesAsMosaicTwoCellsAcross) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setColorScheme(1, 0);
  screen.setTextPosition(15, 3);
  screen.printText("Bet?", false);
  screen.fillBox(0, 0, 7, 3, 1);    // cell (1, 1): upper half colour 1, lower half colour 0
  screen.fillBox(8, 0, 15, 7, 2);   // cell (1, 2): all colour 2
  screen.drawBox(16, 0, 23, 7, 3);  // cell (1, 3): a frame in the glyph colour, no character
  screen.fillBox(24, 0, 24, 7, 1);  // cell (1, 4): a line one pixel wide down its left edge
  const IndexedImage graphics = renderScreen(screen);
  const CellGrid grid = encodeMosaic(graphics, 80, 25);
  ASSERT_EQ(grid.columns, 80);
  ASSERT_EQ(grid.rows, 25);
  // Text: each character in the first of its two cells, the second a blank of its ground.
  std::u32string row15;
  for (int column = 4; column < 12; ++column) row15 += grid.at(column, 14).ch;
  EXPECT_EQ(row15, U"B e t ? ");
  EXPECT_EQ(grid.at(4, 14).foreground, graphics.palette[3]);
  EXPECT_EQ(grid.at(4, 14).background, graphics.palette[0]);
  EXPECT_EQ(grid.at(5, 14).background, graphics.palette[0]);
  const struct {
    int column;
    char32_t ch;
    int foreground;  // -1: a blank, any foreground
    int background;
  } cells[] = {
      {0, U'\u2580', 1, 0},
      {1, U'\u2580', 1, 0},  // the upper half in both cells
      {2, U' ', -1, 2},
      {3, U' ', -1, 2},
      // A frame outweighs the background in every quarter; a thin line keeps its side.
      {4, U' ', -1, 3},
      {5, U' ', -1, 3},
      {6, U'\u258C', 1, 0},
      {7, U' ', -1, 0},
      {8, U' ', -1, 0},  // blank cells are blanks
  };
  for (const auto& c : cells) {
    const TermCell& cell = grid.at(c.column, 0);
    EXPECT_EQ(cell.ch, c.ch) << c.column;
    if (c.foreground >= 0) {
      EXPECT_EQ(cell.foreground, graphics.palette[static_cast<std::size_t>(c.foreground)])
          << c.column;
    }
    EXPECT_EQ(cell.background, graphics.palette[static_cast<std::size_t>(c.background)])
        << c.column;
  }
}

TEST(CellEncoders, ScaledMosaicKeepsTextReadableAndItsCellsClear) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(15, 3);
  screen.printText("Your Bet?", false);
  const IndexedImage graphics = renderScreen(screen);
  for (const auto& [columns, rows] : {std::pair{80, 25}, {121, 37}, {160, 50}, {319, 99}}) {
    const CellGrid grid = encodeMosaic(graphics, columns, rows);
    std::u32string text;
    for (const TermCell& cell : grid.cells)
      if (cell.ch != U' ') text += cell.ch;
    // Nothing of the glyphs' pixels shows as blocks around the characters.
    EXPECT_EQ(text, U"YourBet?") << columns << " x " << rows;
  }
}

TEST(CellEncoders, QuadrantsForTheConsoleAreItsHalfBlocks) {
  const struct {
    unsigned pattern;
    char32_t unicode;
    char32_t console;
  } cases[] = {
      {0b0000, U' ', U' '},
      {0b1111, U'\u2588', U'\u2588'},
      {0b0011, U'\u2580', U'\u2580'},
      {0b1100, U'\u2584', U'\u2584'},
      {0b0101, U'\u258C', U'\u258C'},
      {0b1010, U'\u2590', U'\u2590'},
      // One quarter: the half that holds it, the upper or lower first.
      {0b0001, U'\u2598', U'\u2580'},
      {0b1000, U'\u2597', U'\u2584'},
      // Three quarters: the full block, which holds them all.
      {0b0111, U'\u259B', U'\u2588'},
      {0b1110, U'\u259F', U'\u2588'},
      // The diagonals: the full block again, keeping both lines.
      {0b1001, U'\u259A', U'\u2588'},
      {0b0110, U'\u259E', U'\u2588'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quadrantCharacter(c.pattern, GlyphSet::Unicode), c.unicode) << c.pattern;
    EXPECT_EQ(quadrantCharacter(c.pattern, GlyphSet::ConsoleFont), c.console) << c.pattern;
  }
}

TEST(CellEncoders, ConsoleGlyphsForTheLinuxConsoleOnly) {
  const struct {
    const char* term;
    GlyphSet glyphs;
  } cases[] = {
      {"linux", GlyphSet::ConsoleFont}, {"linux-16color", GlyphSet::ConsoleFont},
      {"linuxish", GlyphSet::Unicode},  {"xterm-256color", GlyphSet::Unicode},
      {"", GlyphSet::Unicode},          {"vt220", GlyphSet::Unicode},
  };
  for (const auto& c : cases) EXPECT_EQ(glyphSetFor(c.term), c.glyphs) << c.term;
}

TEST(CellEncoders, TextScreenKeepsColoursAndBlinking) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextColor(18, 0);  // green, blinking
  screen.setTextPosition(16, 80);
  screen.printText("x", false);
  const CellGrid grid = encodeTextScreen(screen);
  ASSERT_EQ(grid.columns, 80);
  const TermCell& cell = grid.at(79, 15);
  EXPECT_EQ(cell.ch, U'x');
  EXPECT_TRUE(cell.blink);
  EXPECT_EQ(cell.foreground, textColor(2));
  EXPECT_EQ(cell.background, textColor(0));
  EXPECT_FALSE(grid.at(0, 0).blink);
}

}  // namespace
