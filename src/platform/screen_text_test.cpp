// Text output of the screen: modes, the cursor, wrapping, the number form and number fields, and
// characters replacing their whole cell on the graphics screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/font8x8.h"
#include "platform/kit/picture/screen_render.h"
#include "platform/process_exit.h"
#include "platform/screen_services.h"
#include "support/text_grid.h"

namespace {

// Drives ScreenServices through its public calls and checks what they leave behind: the mode, the
// cursor, text cells, pixels and whole rows read back as text. No screen is shared between tests;
// each one sets a mode before it positions or prints. Rows and columns count from 1, while the
// string from gridRow counts from 0, so column 8 is index 7. The table tests build a fresh screen
// for each case, so no case sees the output of another.
std::string gridRow(const ScreenServices& screen, int row) {
  return text_grid::row(readTextGrid(screen), row);
}

void expectCursor(const ScreenServices& screen, int row, int column) {
  EXPECT_EQ(screen.cursor().row, row);
  EXPECT_EQ(screen.cursor().column, column);
}

TEST(ScreenModes, GraphicsModeClearsToColourZeroAndHomesTheCursor) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setGraphicsMode();
  screen.fillBox(0, 0, 319, 199, 2);
  screen.setTextPosition(10, 10);
  // The screen is already in graphics mode here, so asking for the same mode again must still
  // clear. The box in colour 2 and the cursor at 10,10 are there to be undone.
  screen.setGraphicsMode();
  EXPECT_EQ(screen.mode(), ScreenMode::Graphics);
  EXPECT_EQ(screen.columns(), 40);
  for (auto pixel : screen.frame()) ASSERT_EQ(pixel, 0);
  expectCursor(screen, 1, 1);
}

TEST(ScreenModes, TextModeClearsEightyColumnsInTheCurrentColours) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextMode();
  EXPECT_EQ(screen.columns(), 80);
  // The last cell of the 25 by 80 grid; 7 on 0 are the colours in force before any setTextColor.
  const TextCell& corner = screen.textCell(25, 80);
  EXPECT_EQ(corner.ch, ' ');
  EXPECT_EQ(corner.foreground, 7);
  EXPECT_EQ(corner.background, 0);

  screen.setTextPosition(3, 70);
  // Covers columns 70 to 72, so the cell checked below, column 71, holds 'y' until clearScreen
  // blanks it in the newly set colours 3 on 1.
  screen.printText("xyz", false);
  screen.setTextColor(3, 1);
  screen.clearScreen();
  expectCursor(screen, 1, 1);
  const TextCell& cleared = screen.textCell(3, 71);
  EXPECT_EQ(cleared.ch, ' ');
  EXPECT_EQ(cleared.foreground, 3);
  EXPECT_EQ(cleared.background, 1);
}

TEST(ScreenModes, TextCellsKeepTheColoursTheyWereWrittenIn) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextPosition(2, 8);
  screen.setTextColor(1, 0);
  screen.printText("A", false);
  screen.setTextColor(18, 0);
  screen.printText("B", false);
  screen.setTextColor(40, 9);  // both out of range: ignored
  screen.printText("C", true);
  EXPECT_EQ(screen.textCell(2, 8).foreground, 1);
  EXPECT_EQ(screen.textCell(2, 9).foreground, 18);
  EXPECT_EQ(screen.textCell(2, 10).foreground, 18);
  EXPECT_EQ(screen.textCell(2, 10).background, 0);
  // Column 8 is index 7. The three letters stand side by side because changing colours does not
  // move the cursor.
  EXPECT_EQ(gridRow(screen, 2).substr(7, 3), "ABC");
}

TEST(ScreenText, PositionsOutOfRangeAreClampedToTheGrid) {
  struct Case {
    int row, column, want_row, want_column;
  };
  // Row and column are clamped separately: -5,41 becomes 1,40, while 26,20 changes only its row.
  // 12,7 is inside the grid and passes unchanged.
  for (const Case& c : {Case{0, 0, 1, 1}, Case{-5, 41, 1, 40}, Case{26, 20, 25, 20},
                        Case{99, 99, 25, 40}, Case{12, 7, 12, 7}}) {
    ScreenServices screen;
    screen.setGraphicsMode();
    screen.setTextPosition(c.row, c.column);
    expectCursor(screen, c.want_row, c.want_column);
  }
}

TEST(ScreenText, WrappingFollowsTheRoomLeftOnTheRow) {
  struct Case {
    int column;
    int length;
    bool end_line;
    int first_row, first_column;  // where the text's first character lands
    int cursor_row, cursor_column;
  };
  // The room on a row is 41 minus the column. Column 31 leaves 10 cells, so ten letters fit and
  // the cursor moves on to 6,1; column 32 leaves 9, so all ten go to row 6 and end before column
  // 11. From column 1 a new row would gain nothing: 45 letters put 40 on row 5 and 5 on row 6.
  const Case cases[] = {
      {31, 10, false, 5, 31, 6, 1},  // fills the row exactly: no early line end
      {32, 10, false, 6, 1, 6, 11},  // one too many: starts on the next row
      {1, 45, false, 5, 1, 6, 6},    // from column 1 it runs on into the next row
      {3, 5, true, 5, 3, 6, 1},     {3, 0, false, 5, 3, 5, 3},  // nothing written, cursor stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " length " << c.length);
    ScreenServices screen;
    screen.setGraphicsMode();
    screen.setTextPosition(5, c.column);
    std::string text;
    // In the 45-letter case 'a' comes back only at column 27, and row 6 opens with 'o' (index 40),
    // so an 'a' in the expected cell marks the true start of the text.
    for (int i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
    screen.printText(text, c.end_line);
    expectCursor(screen, c.cursor_row, c.cursor_column);
    // The empty text has no first character to look for; its case checks the cursor alone.
    if (c.length > 0) {
      EXPECT_EQ(gridRow(screen, c.first_row)[static_cast<std::size_t>(c.first_column - 1)], 'a');
    }
  }
}

TEST(ScreenText, TextRunningPastTheLastRowStaysOnIt) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(25, 38);
  // Fills columns 38 and 39 and leaves one free cell, too few for the four letters that follow.
  screen.printText("ab", false);
  expectCursor(screen, 25, 40);
  screen.printText("cdef", true);  // too long: ends the line, which stays on row 25
  expectCursor(screen, 25, 1);
  EXPECT_EQ(gridRow(screen, 25).substr(0, 4), "cdef");
  // "ab" still in its place shows that ending the line on row 25 neither scrolled nor cleared the
  // row.
  EXPECT_EQ(gridRow(screen, 25).substr(37, 2), "ab");

  screen.setTextMode();
  screen.setTextPosition(25, 80);
  screen.printText("x", false);  // the last cell: writing goes on in column 1 of the same row
  expectCursor(screen, 25, 1);
  screen.printText("y", true);
  EXPECT_EQ(screen.textCell(25, 80).ch, 'x');
  EXPECT_EQ(screen.textCell(25, 1).ch, 'y');
  expectCursor(screen, 25, 1);
}

TEST(ScreenText, NumberFormWritesSignDigitsAndBlankThenEndsTheLine) {
  struct Case {
    Amount value;
    const char* text;
  };
  // A value of zero or more has a blank where the minus would stand, and a blank always follows
  // the digits. 5000000000 does not fit in 32 bits, so it also checks that Amount is not cut short
  // on the way.
  for (const Case& c : {Case{0, " 0 "}, Case{-12, "-12 "}, Case{32767, " 32767 "},
                        Case{-32768, "-32768 "}, Case{5000000000, " 5000000000 "}}) {
    ScreenServices screen;
    screen.setGraphicsMode();
    screen.setTextPosition(4, 3);
    screen.printText("Won", false);
    screen.printNumber(c.value);
    // Column 3 is index 2; the length compared is "Won" plus the number, 3 + 3 = 6 characters for
    // 0.
    EXPECT_EQ(gridRow(screen, 4).substr(2, 3 + std::string(c.text).size()),
              std::string("Won") + c.text);
    expectCursor(screen, 5, 1);
  }
}

TEST(ScreenText, NumberFieldsMatchTheTableOfExamples) {
  struct Case {
    Amount value;
    const char* three;  // "$$###"
    const char* four;   // "$$####"
  };
  // The format's length is the field's width, 5 or 6, with the value set to the right and any
  // minus before the dollar sign. A value that needs more room is written whole after a '%': -1234
  // takes 6 characters, so it overflows "$$###" but just fills "$$####".
  const Case cases[] = {
      {0, "   $0", "    $0"},           {5, "   $5", "    $5"},
      {200, " $200", "  $200"},         {1234, "$1234", " $1234"},
      {32767, "%$32767", "$32767"},     {-5, "  -$5", "   -$5"},
      {-200, "-$200", " -$200"},        {-1234, "%-$1234", "-$1234"},
      {-32768, "%-$32768", "%-$32768"}, {1234567, "%$1234567", "%$1234567"},
  };
  for (const Case& c : cases) {
    for (const auto& [format, want] : {std::pair{"$$###", c.three}, std::pair{"$$####", c.four}}) {
      SCOPED_TRACE(testing::Message() << c.value << " in " << format);
      ScreenServices screen;
      screen.setGraphicsMode();
      screen.setTextPosition(9, 1);
      // A row full of 'x' shows that the field writes its leading blanks over what was there and
      // touches nothing beyond its own width. Filling it moves the cursor to row 10, hence the
      // second positioning.
      screen.printText(std::string(40, 'x'), false);
      screen.setTextPosition(9, 5);
      screen.printNumberField(format, c.value);
      const std::string expected = "xxxx" + std::string(want);
      // For 5 in "$$###" this is "xxxx   $5", 9 characters, and then 31 more 'x'.
      EXPECT_EQ(gridRow(screen, 9), expected + std::string(40 - expected.size(), 'x'));
      expectCursor(screen, 10, 1);
    }
  }
}

TEST(ScreenText, UnknownNumberFieldFormatIsRefused) {
  ScreenServices screen;
  screen.setGraphicsMode();
  // Refused are an empty format, dollar signs without digits, digits without dollar signs, and a
  // decimal point.
  for (const char* format : {"", "$$", "###", "$$#.##"})
    EXPECT_THROW(screen.printNumberField(format, 5), FatalError) << format;
}

TEST(ScreenText, GraphicsCharacterReplacesItsWholeCell) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.fillBox(0, 0, 319, 199, 2);
  // Cells are 8 by 8 pixels, so row 2, column 3 starts at x = (3 - 1) * 8 = 16 and y = 8.
  screen.setTextPosition(2, 3);
  screen.printText("A  ", true);
  const auto& rows = glyph('A');
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      // The highest bit of a glyph row is its leftmost pixel, so dx 0 shifts by 7. Clear bits must
      // be 0, not the 2 of the box beneath.
      const int want = (rows[static_cast<std::size_t>(dy)] >> (7 - dx)) & 1 ? 3 : 0;
      ASSERT_EQ(screen.pixelColor(16 + dx, 8 + dy), want) << dx << "," << dy;
    }
  }
  // The two blanks cleared their cells of the drawing; the cells around them keep it.
  for (int y = 8; y < 16; ++y) {
    for (int x = 24; x < 40; ++x) ASSERT_EQ(screen.pixelColor(x, y), 0) << x << "," << y;
  }
  // One pixel outside the three written cells on each side: left, right, above and below.
  for (auto [x, y] : {std::pair{15, 8}, std::pair{40, 8}, std::pair{20, 7}, std::pair{30, 16}})
    EXPECT_EQ(screen.pixelColor(x, y), 2) << x << "," << y;
}

}  // namespace
