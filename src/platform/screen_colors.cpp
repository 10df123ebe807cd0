// The colours the screen shows: the sixteen colours of the PC colour display, and the graphics
// colour schemes picked from them.
#include "platform/screen_colors.h"

#include <array>
#include <cstddef>

namespace {

enum TextColorIndex : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
};

// Levels 0x00, 0x55, 0xAA and 0xFF, with the display's brown (dark yellow with half the green).
constexpr std::array<Rgb, kTextColorCount> kTextColors = {{
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
}};

// What colour number 0 shows for each background choice.
constexpr std::array<int, kBackgroundCount> kBackgrounds = {kBlack, kBlue, kGreen, kCyan, kRed};

// Colour numbers 1 to 3 of each palette.
constexpr std::array<std::array<int, kGraphicsColorCount - 1>, kPaletteCount> kPalettes = {{
    {kGreen, kRed, kBrown},
    {kCyan, kMagenta, kLightGrey},
}};

constexpr int kColorNumberMask = 3;

}  // namespace

Rgb textColor(int color_index) {
  // Only the low four bits pick the colour, as on the display; the blink bit is the caller's.
  return kTextColors[static_cast<std::size_t>(color_index & (kTextColorCount - 1))];
}

Rgb graphicsColor(int color_number, int background, int palette) {
  // A scheme out of range falls back to the start-up scheme rather than reading past a table.
  const bool background_valid =
      background >= 0 && background < static_cast<int>(kBackgrounds.size());
  const bool palette_valid = palette >= 0 && palette < static_cast<int>(kPalettes.size());
  const int number = color_number & kColorNumberMask;
  if (number == 0)
    return kTextColors[static_cast<std::size_t>(
        kBackgrounds[static_cast<std::size_t>(background_valid ? background : 0)])];
  const auto& colors = kPalettes[static_cast<std::size_t>(palette_valid ? palette : 0)];
  return kTextColors[static_cast<std::size_t>(colors[static_cast<std::size_t>(number - 1)])];
}
