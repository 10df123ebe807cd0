// The terminal's colour sequences and the 256-colour palette.
#include "platform/terminal/terminal_color.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kCubeStart = 16;
constexpr int kCubeSide = 6;
// The cube takes 16 + 6 * 6 * 6 = 232 entries' worth of numbers, 16 to 231, so the ramp begins
// right after it.
constexpr int kGreyStart = 232;
// The cube's six levels and the grey ramp (8, 18, ..., 238), as xterm defines them.
constexpr std::array<int, kCubeSide> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kGreyFirst = 8;
constexpr int kGreyStep = 10;
constexpr int kPaletteSize = 256;
// The standard colours in SGR order (black, red, green, yellow, blue, magenta, cyan, white, then
// bright), as the PC's display shows them: the game's colours are among them exactly.
constexpr std::array<Rgb, 16> kStandardColors = {{{0x00, 0x00, 0x00},
                                                  {0xAA, 0x00, 0x00},
                                                  {0x00, 0xAA, 0x00},
                                                  {0xAA, 0x55, 0x00},
                                                  {0x00, 0x00, 0xAA},
                                                  {0xAA, 0x00, 0xAA},
                                                  {0x00, 0xAA, 0xAA},
                                                  {0xAA, 0xAA, 0xAA},
                                                  {0x55, 0x55, 0x55},
                                                  {0xFF, 0x55, 0x55},
                                                  {0x55, 0xFF, 0x55},
                                                  {0xFF, 0xFF, 0x55},
                                                  {0x55, 0x55, 0xFF},
                                                  {0xFF, 0x55, 0xFF},
                                                  {0x55, 0xFF, 0xFF},
                                                  {0xFF, 0xFF, 0xFF}}};
constexpr int kBasicColors = 8;
constexpr int kFewestColors = 8;
constexpr int kForegroundBase = 30;
constexpr int kBackgroundBase = 40;
constexpr int kBrightForegroundBase = 90;
constexpr int kBrightBackgroundBase = 100;

}  // namespace

// The channel differences may be negative, and squaring drops the sign. For channels of 0 to 255
// the sum is at most 3 * 255 * 255 = 195075, well within an int. No root is taken, since the
// callers here only compare distances.
int distanceSquared(Rgb a, Rgb b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

ColorDepth colorDepthFor(std::string_view colorterm, std::optional<int> database_colors) {
  // The terminal's own announcement first: a TERM of fewer colours is often only a common name.
  if (colorterm == "truecolor" || colorterm == "24bit") return ColorDepth::TrueColor;
  // A missing entry has to be tested first, because the lines below read the count. A count of -1
  // falls through both comparisons to None, and 88 gives Palette16.
  if (!database_colors || *database_colors >= kPaletteSize) return ColorDepth::Palette256;
  if (*database_colors >= kFewestColors) return ColorDepth::Palette16;
  return ColorDepth::None;
}

std::uint8_t nearestOf16(Rgb color) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < kStandardColors.size(); ++i)
    if (distanceSquared(color, kStandardColors[i]) < distanceSquared(color, kStandardColors[best]))
      best = i;
  return static_cast<std::uint8_t>(best);
}

// The inverse of the palette's numbering. Entry 240 is on the ramp: 8 + (240 - 232) * 10 = 88 in
// all channels; the last, 255, gives 238, so the level fits a byte.
Rgb colorOf256(std::uint8_t index) {
  if (index >= kGreyStart) {
    const auto level = static_cast<std::uint8_t>(kGreyFirst + (index - kGreyStart) * kGreyStep);
    return {level, level, level};
  }
  // Indexes below 16 are clamped to the cube's first entry, black, which keeps the level lookup in
  // range.
  const int cube = std::max(index - kCubeStart, 0);
  const auto level = [](int i) { return static_cast<std::uint8_t>(kCubeLevels[std::size_t(i)]); };
  // The cube number is read as three base-6 digits, red first. Entry 124 is cube number 108: 108 /
  // 36 = 3, then 18 % 6 = 0 and 108 % 6 = 0, so (175, 0, 0).
  return {level(cube / (kCubeSide * kCubeSide)), level(cube / kCubeSide % kCubeSide),
          level(cube % kCubeSide)};
}

std::uint8_t nearestOf256(Rgb color) {
  int best_index = kCubeStart;
  int best_distance = std::numeric_limits<int>::max();
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int index = kCubeStart; index < kPaletteSize; ++index) {
    const int distance = distanceSquared(color, colorOf256(static_cast<std::uint8_t>(index)));
    if (distance < best_distance) {
      best_distance = distance;
      best_index = index;
    }
  }
  return static_cast<std::uint8_t>(best_index);
}

std::string sgrColor(ColorLayer layer, Rgb color, ColorDepth depth) {
  const bool foreground = layer == ColorLayer::Foreground;
  if (depth == ColorDepth::None) return {};
  if (depth == ColorDepth::Palette16) {
    const int index = nearestOf16(color);
    if (index < kBasicColors)
      return std::to_string((foreground ? kForegroundBase : kBackgroundBase) + index);
    // The bright bases stand for entry 8, so 8 is taken off: entry 12 in the foreground is 90 + 12
    // - 8 = 94.
    return std::to_string((foreground ? kBrightForegroundBase : kBrightBackgroundBase) + index -
                          kBasicColors);
  }
  const std::string lead = foreground ? "38" : "48";
  if (depth == ColorDepth::TrueColor)
    return lead + ";2;" + std::to_string(color.r) + ";" + std::to_string(color.g) + ";" +
           std::to_string(color.b);
  return lead + ";5;" + std::to_string(nearestOf256(color));
}
