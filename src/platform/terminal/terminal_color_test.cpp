// Colours for the terminal: 24-bit when announced, else the nearest of 256.
#include "platform/terminal/terminal_color.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalColor, DepthFromColorTerm) {
  const struct {
    const char* colorterm;
    ColorDepth depth;
  } cases[] = {
      {"truecolor", ColorDepth::TrueColor},  {"24bit", ColorDepth::TrueColor},
      {"", ColorDepth::Palette256},          {"yes", ColorDepth::Palette256},
      {"TRUECOLOR", ColorDepth::Palette256},
  };
  for (const auto& c : cases)
    EXPECT_EQ(colorDepthFromColorTerm(c.colorterm), c.depth) << c.colorterm;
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
