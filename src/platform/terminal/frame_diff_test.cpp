// Only what changed is sent, with as few colour changes as the cells need.
#include "platform/terminal/frame_diff.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb kRed{170, 0, 0};
constexpr Rgb kBlue{0, 0, 170};
constexpr Rgb kGreen{0, 170, 0};

TermCell cell(char32_t ch, Rgb foreground, Rgb background, bool blink = false) {
  TermCell c;
  c.ch = ch;
  c.foreground = foreground;
  c.background = background;
  c.blink = blink;
  return c;
}

TEST(FrameDiff, Utf8) {
  EXPECT_EQ(utf8(U'A'), "A");
  EXPECT_EQ(utf8(U'\u00e9'), "\xc3\xa9");
  EXPECT_EQ(utf8(U'\u2580'), "\xe2\x96\x80");
  EXPECT_EQ(utf8(U'\U0001FB00'), "\xf0\x9f\xac\x80");
}

TEST(FrameDiff, FirstFrameWholeThenOnlyChanges) {
  FrameDiffWriter writer(ColorDepth::TrueColor);
  CellGrid grid(3, 2, cell(U' ', kRed, kBlue));
  EXPECT_EQ(writer.update(grid), "\x1b[1;1H\x1b[0;38;2;170;0;0;48;2;0;0;170m   \x1b[2;1H   ");
  EXPECT_EQ(writer.update(grid), "");  // nothing changed: nothing sent

  grid.at(1, 1) = cell(U'\u2580', kGreen, kBlue);
  grid.at(2, 1) = cell(U'\u2580', kGreen, kBlue);
  EXPECT_EQ(writer.update(grid), "\x1b[2;2H\x1b[38;2;0;170;0m\xe2\x96\x80\xe2\x96\x80");

  // Two changes apart on one row: a move between them; a blank keeps the pen's foreground, and
  // stays a blank (it may be text between words).
  grid.at(0, 0) = cell(U' ', kRed, kGreen);
  grid.at(2, 0) = cell(U' ', kBlue, kGreen);
  EXPECT_EQ(writer.update(grid), "\x1b[1;1H\x1b[48;2;0;170;0m \x1b[1;3H ");
}

TEST(FrameDiff, LookAlikeFormsSaveColourChanges) {
  FrameDiffWriter writer(ColorDepth::TrueColor);
  CellGrid grid(4, 1, cell(U'\u2580', kRed, kBlue));
  writer.update(grid);
  // Upper half red on blue, then upper half blue on red: the lower half in the pen as it is.
  grid.at(1, 0) = cell(U'\u2580', kBlue, kRed);
  EXPECT_EQ(writer.update(grid), "\x1b[1;2H\xe2\x96\x84");
  // Where the swap would change both colours and the plain form one, the plain form.
  grid.at(2, 0) = cell(U'\u2580', kRed, kGreen);
  grid.at(3, 0) = cell(U'\u2580', kRed, kGreen);
  EXPECT_EQ(writer.update(grid), "\x1b[1;3H\x1b[48;2;0;170;0m\xe2\x96\x80\xe2\x96\x80");
}

TEST(FrameDiff, BlinkingAndDefaultColours) {
  FrameDiffWriter writer(ColorDepth::Palette256);
  CellGrid grid(2, 1, cell(U'x', kGreen, kRed, true));
  grid.at(1, 0).default_colors = true;
  grid.at(1, 0).ch = U' ';
  EXPECT_EQ(writer.update(grid), "\x1b[1;1H\x1b[0;5;38;5;34;48;5;124mx\x1b[0m ");
  grid.at(0, 0).blink = false;
  EXPECT_EQ(writer.update(grid), "\x1b[1;1H\x1b[0;38;5;34;48;5;124mx");
  grid.at(1, 0) = cell(U'y', kGreen, kRed);
  EXPECT_EQ(writer.update(grid), "\x1b[1;2Hy");  // the pen stays from the frame before
}

TEST(FrameDiff, NewSizeOrForgottenScreenIsWrittenWhole) {
  FrameDiffWriter writer(ColorDepth::TrueColor);
  const CellGrid small(1, 1, cell(U'a', kRed, kBlue));
  writer.update(small);
  EXPECT_EQ(writer.update(CellGrid(2, 1, cell(U'a', kRed, kBlue))), "\x1b[1;1Haa");
  writer.forget();
  EXPECT_EQ(writer.update(CellGrid(2, 1, cell(U'a', kRed, kBlue))),
            "\x1b[1;1H\x1b[0;38;2;170;0;0;48;2;0;0;170maa");
}

TEST(FrameDiff, AtAnOriginAndWholeWhenItMoves) {
  FrameDiffWriter writer(ColorDepth::TrueColor);
  CellGrid grid(2, 1, cell(U'a', kRed, kBlue));
  writer.update(grid, 40, 10);
  grid.at(1, 0).ch = U'b';
  EXPECT_EQ(writer.update(grid, 40, 10), "\x1b[11;42Hb");
  EXPECT_EQ(writer.update(grid, 39, 10), "\x1b[11;40Hab");
}

TEST(FrameDiff, SixteenColoursOrNone) {
  FrameDiffWriter sixteen(ColorDepth::Palette16);
  EXPECT_EQ(sixteen.update(CellGrid(1, 1, cell(U'x', kGreen, kRed, true))),
            "\x1b[1;1H\x1b[0;5;32;41mx");
  // No colours: the blink still, no colour at all, and nothing where only a colour changes.
  FrameDiffWriter none(ColorDepth::None);
  EXPECT_EQ(none.update(CellGrid(1, 1, cell(U'x', kGreen, kRed, true))), "\x1b[1;1H\x1b[0;5mx");
  EXPECT_EQ(none.update(CellGrid(1, 1, cell(U'y', kBlue, kGreen, true))), "\x1b[1;1Hy");
}

}  // namespace
