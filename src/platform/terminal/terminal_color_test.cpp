// Colours for the terminal: 24-bit when announced, else the nearest of 256.
#include "platform/terminal/terminal_color.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalColor, DepthFromColorTermAndTheDatabase) {
  const struct {
    const char* colorterm;
    std::optional<int> colors;
    ColorDepth depth;
  } cases[] = {
      {"truecolor", 256, ColorDepth::TrueColor},
      {"24bit", 256, ColorDepth::TrueColor},
      {"truecolor", 8, ColorDepth::TrueColor},  // the terminal's own word over a common TERM
      {"", 256, ColorDepth::Palette256},
      {"yes", 256, ColorDepth::Palette256},
      {"TRUECOLOR", 256, ColorDepth::Palette256},
      {"", 16777216, ColorDepth::Palette256},
      {"", std::nullopt, ColorDepth::Palette256},  // no entry: as an xterm
      {"", 16, ColorDepth::Palette16},
      {"", 8, ColorDepth::Palette16},  // linux, screen
      {"", 88, ColorDepth::Palette16},
      {"", 2, ColorDepth::None},
      {"", -1, ColorDepth::None},  // vt100, vt220: no colours
  };
  for (const auto& c : cases)
    EXPECT_EQ(colorDepthFor(c.colorterm, c.colors), c.depth)
        << c.colorterm << " " << c.colors.value_or(0);
}

TEST(TerminalColor, TheGamesColoursAreStandardColoursExactly) {
  // Every text colour and so every colour of the graphics schemes: black, blue, green, cyan,
  // red, magenta, brown, light grey, then the bright ones, in the SGR order.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int color = 0; color < 16; ++color)
    EXPECT_EQ(nearestOf16(textColor(color)), expected[color]);
  EXPECT_EQ(sgrColor(ColorLayer::Foreground, textColor(4), ColorDepth::Palette16), "31");
  EXPECT_EQ(sgrColor(ColorLayer::Background, textColor(6), ColorDepth::Palette16), "43");
  EXPECT_EQ(sgrColor(ColorLayer::Foreground, textColor(9), ColorDepth::Palette16), "94");
  EXPECT_EQ(sgrColor(ColorLayer::Background, textColor(15), ColorDepth::Palette16), "107");
  EXPECT_EQ(sgrColor(ColorLayer::Background, textColor(15), ColorDepth::None), "");
}

TEST(TerminalColor, NearestOf256) {
  const struct {
    Rgb color;
    int index;
  } cases[] = {
      {{0, 0, 0}, 16},            // the cube's black, not the user's colour 0
      {{255, 255, 255}, 231},     // the cube's white
      {{0xAA, 0x00, 0x00}, 124},  // the text screen's red: (175, 0, 0)
      {{0x55, 0xFF, 0x55}, 83},   // light green: (95, 255, 95)
      {{0x55, 0x55, 0x55}, 240},  // dark grey lies on the grey ramp: 88
      {{0xAA, 0x55, 0x00}, 130},  // brown: (175, 95, 0)
      {{128, 128, 128}, 244},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nearestOf256(c.color), c.index)
        << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b);
}

TEST(TerminalColor, PaletteEntriesRoundTrip) {
  for (int index = 16; index < 256; ++index) {
    // Grey ramp entries can coincide with nothing in the cube, and cube greys with the ramp's
    // neighbours only at equal distance, where the lower index wins.
    const Rgb color = colorOf256(static_cast<std::uint8_t>(index));
    EXPECT_EQ(colorOf256(nearestOf256(color)), color) << index;
  }
}

TEST(TerminalColor, SgrParameters) {
  EXPECT_EQ(sgrColor(ColorLayer::Foreground, {1, 2, 3}, ColorDepth::TrueColor), "38;2;1;2;3");
  EXPECT_EQ(sgrColor(ColorLayer::Background, {0xAA, 0, 0}, ColorDepth::TrueColor), "48;2;170;0;0");
  EXPECT_EQ(sgrColor(ColorLayer::Background, {0xAA, 0, 0}, ColorDepth::Palette256), "48;5;124");
  EXPECT_EQ(sgrColor(ColorLayer::Foreground, {255, 255, 255}, ColorDepth::Palette256), "38;5;231");
}

}  // namespace
