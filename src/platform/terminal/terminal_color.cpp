// The terminal's colour sequences and the 256-colour palette.
#include "platform/terminal/terminal_color.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kCubeStart = 16;
constexpr int kCubeSide = 6;
constexpr int kGreyStart = 232;
constexpr int kGreyCount = 24;
// The cube's six levels and the grey ramp (8, 18, ..., 238), as xterm defines them.
constexpr std::array<int, kCubeSide> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kGreyFirst = 8;
constexpr int kGreyStep = 10;
constexpr int kPaletteSize = 256;

}  // namespace

int distanceSquared(Rgb a, Rgb b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

ColorDepth colorDepthFromColorTerm(std::string_view colorterm) {
  return colorterm == "truecolor" || colorterm == "24bit" ? ColorDepth::TrueColor
                                                          : ColorDepth::Palette256;
}

Rgb colorOf256(std::uint8_t index) {
  if (index >= kGreyStart) {
    const auto level = static_cast<std::uint8_t>(kGreyFirst + (index - kGreyStart) * kGreyStep);
    return {level, level, level};
  }
  const int cube = std::max(index - kCubeStart, 0);
  const auto level = [](int i) { return static_cast<std::uint8_t>(kCubeLevels[std::size_t(i)]); };
  return {level(cube / (kCubeSide * kCubeSide)), level(cube / kCubeSide % kCubeSide),
          level(cube % kCubeSide)};
}

std::uint8_t nearestOf256(Rgb color) {
  int best_index = kCubeStart;
  int best_distance = std::numeric_limits<int>::max();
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
  const std::string lead = layer == ColorLayer::Foreground ? "38" : "48";
  if (depth == ColorDepth::TrueColor)
    return lead + ";2;" + std::to_string(color.r) + ";" + std::to_string(color.g) + ";" +
           std::to_string(color.b);
  return lead + ";5;" + std::to_string(nearestOf256(color));
}
