// What hosts see of the screen: the colours of both modes, the rendered palette image with its
// blinking, and the text grid read back from the pixels.
#include "platform/kit/picture/screen_render.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/font8x8.h"

namespace {

// Draws through ScreenServices and checks what renderScreen, readTextGrid and lineCursorColor make
// of it. The colours expected of the schemes are literals, so a wrong colour table cannot agree
// with itself. The tests that draw each start from their own screen, but the steps inside a test
// build on one another: a later scheme, mode or text acts on what the earlier ones left. Boxes are
// placed in pixels from 0, text in rows and columns from 1.
constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xAA};
constexpr Rgb kGreen{0x00, 0xAA, 0x00};
constexpr Rgb kCyan{0x00, 0xAA, 0xAA};
constexpr Rgb kRed{0xAA, 0x00, 0x00};
constexpr Rgb kMagenta{0xAA, 0x00, 0xAA};
constexpr Rgb kBrown{0xAA, 0x55, 0x00};
constexpr Rgb kLightGrey{0xAA, 0xAA, 0xAA};

TEST(ScreenColors, SchemesPickTheirColoursFromTheTextColours) {
  struct Case {
    int background;
    int palette;
    Rgb colors[4];
  };
  // Number 0 is the background and the palette decides 1 to 3. With background 2 and palette 0,
  // numbers 0 and 1 are both green, so different numbers may share a colour.
  const Case cases[] = {
      {0, 0, {kBlack, kGreen, kRed, kBrown}}, {1, 1, {kBlue, kCyan, kMagenta, kLightGrey}},
      {2, 0, {kGreen, kGreen, kRed, kBrown}}, {3, 1, {kCyan, kCyan, kMagenta, kLightGrey}},
      {4, 0, {kRed, kGreen, kRed, kBrown}},
  };
  for (const Case& c : cases) {
    for (int number = 0; number < 4; ++number)
      EXPECT_EQ(graphicsColor(number, c.background, c.palette), c.colors[number])
          << "colour " << number << " of scheme " << c.background << "/" << c.palette;
  }
  // Brown breaks the pattern of the dark colours: its green is 0x55, not 0xAA. Bright yellow, 14,
  // follows the pattern again, with 0x55 added to AA AA 00.
  EXPECT_EQ(textColor(6), kBrown);
  EXPECT_EQ(textColor(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(textColor(14), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(textColor(15), (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(ScreenRender, TheLineCursorHasTheColourOfTyping) {
  ScreenServices screen;
  screen.setGraphicsMode();
  // Under palette 0 glyphs are brown, so a cursor that ignored the scheme would fail here.
  screen.setColorScheme(1, 1);
  EXPECT_EQ(lineCursorColor(screen), graphicsColor(ScreenServices::kGlyphColor, 1, 1));
  screen.setTextMode();
  EXPECT_EQ(lineCursorColor(screen), textColor(7));
}

TEST(ScreenRender, ColorSchemeRecoloursWhatIsAlreadyDrawn) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.fillBox(0, 0, 9, 9, 1);
  screen.fillBox(10, 0, 19, 9, 3);
  const IndexedImage before = renderScreen(screen);
  screen.setColorScheme(1, 1);
  const IndexedImage after = renderScreen(screen);
  ASSERT_EQ(after.width, 320);
  ASSERT_EQ(after.height, 200);
  EXPECT_EQ(after.pixels, before.pixels);
  // Box corners are inclusive: on the top row pixels 0 to 9 are colour 1 and 10 to 19 colour 3, so
  // 5, 15 and 25 sample each box and the untouched screen.
  EXPECT_EQ(after.pixels[5], 1);
  EXPECT_EQ(after.pixels[15], 3);
  EXPECT_EQ(after.pixels[25], 0);
  EXPECT_EQ(before.palette, (std::vector<Rgb>{kBlack, kGreen, kRed, kBrown}));
  EXPECT_EQ(after.palette, (std::vector<Rgb>{kBlue, kCyan, kMagenta, kLightGrey}));

  screen.setColorScheme(5, 2);  // out of range: nothing changes
  EXPECT_EQ(renderScreen(screen).palette, after.palette);
  screen.setColorScheme(-1, 0);  // the valid half still applies
  // The background keeps its earlier 1 while the palette goes from 1 to 0, which shows that each
  // argument is checked by itself.
  EXPECT_EQ(screen.background(), 1);
  EXPECT_EQ(screen.palette(), 0);
}

TEST(ScreenRender, TextModeDrawsCellsInTheirColoursAndBlinksOnlyBlinkingOnes) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextColor(18, 0);  // green, blinking
  screen.setTextPosition(16, 23);
  screen.printText("W", false);
  screen.setTextColor(4, 1);  // red on blue, steady
  // No new position is set, so this W lands right after the first, in column 24.
  screen.printText("W", false);

  const auto& rows = glyph('W');
  // Takes a column from 1 and always looks in text row 16, whose pixels start at y = 15 * 8 = 120;
  // column 23 starts at x = 176.
  const auto ink_at = [&](const IndexedImage& image, int column, int dx, int dy) {
    return image
        .pixels[static_cast<std::size_t>((15 * 8 + dy) * image.width + (column - 1) * 8 + dx)];
  };
  const IndexedImage shown = renderScreen(screen, true);
  const IndexedImage hidden = renderScreen(screen, false);
  ASSERT_EQ(shown.width, 640);
  ASSERT_EQ(shown.height, 200);
  ASSERT_EQ(shown.palette.size(), 16u);
  EXPECT_EQ(shown.palette[2], kGreen);
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      const bool ink = (rows[static_cast<std::size_t>(dy)] >> (7 - dx)) & 1;
      EXPECT_EQ(ink_at(shown, 23, dx, dy), ink ? 2 : 0);
      EXPECT_EQ(ink_at(hidden, 23, dx, dy), 0);
      EXPECT_EQ(ink_at(shown, 24, dx, dy), ink ? 4 : 1);
      EXPECT_EQ(ink_at(hidden, 24, dx, dy), ink ? 4 : 1);
    }
  }
}

TEST(ScreenRender, TextGridReadsGlyphsBlanksAndMarksEverythingElse) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(2, 1);
  std::string all;
  // 95 characters at 40 to a row fill rows 2 and 3 and the first 15 columns of row 4. Row 1 stays
  // empty to be read as blanks.
  for (char ch = 32; ch <= 126; ++ch) all += ch;
  screen.printText(all, true);       // rows 2 to 4
  screen.fillBox(0, 40, 7, 47, 3);   // row 6, column 1: a solid block, no glyph
  screen.fillBox(8, 40, 15, 47, 1);  // column 2: another colour
  screen.setTextPosition(6, 3);
  screen.printText("ok", false);
  screen.drawBox(32, 40, 32, 40, 1);  // a single stray pixel in the blank cell at column 5

  const std::string grid = readTextGrid(screen);
  std::istringstream in(grid);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // getline gives no extra empty line for the final '\n', so that character is checked on its own.
  ASSERT_EQ(lines.size(), 25u);
  ASSERT_EQ(grid.back(), '\n');
  for (const auto& line : lines) ASSERT_EQ(line.size(), 40u);
  EXPECT_EQ(lines[1] + lines[2] + lines[3].substr(0, 15), all);
  // Columns 1 and 2 are the boxes, 3 and 4 the text; the one stray pixel is enough to spoil column
  // 5, and untouched column 6 reads as a blank.
  EXPECT_EQ(lines[5].substr(0, 6), "##ok# ");
  EXPECT_EQ(lines[0], std::string(40, ' '));

  screen.setTextMode();
  screen.setTextPosition(3, 78);
  // The '\n' is stored as a character in column 80; it has no glyph, so it reads back as '?' and
  // does not break the line.
  screen.printText(std::string("ab\n"), false);
  const std::string text_grid = readTextGrid(screen);
  EXPECT_EQ(text_grid.size(), 25u * 81u);
  // Two lines of 81 characters come before row 3, and 77 columns before the text.
  EXPECT_EQ(text_grid.substr(2 * 81 + 77, 4), "ab?\n");
}

}  // namespace
