// The colours the screen shows: the graphics colour schemes and the sixteen text colours.
#pragma once

#include <cstdint>

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kGraphicsColorCount = 4;  // colour numbers 0..3
inline constexpr int kBackgroundCount = 5;     // backgrounds 0..4
inline constexpr int kPaletteCount = 2;        // palettes 0..1
inline constexpr int kTextColorCount = 16;     // text colours 0..15
// A text cell's background shows colours 0..7 only: the high bit of the number does not show.
inline constexpr int kTextBackgroundMask = 7;

// Colour number 0..3 of the graphics screen under a scheme (background 0..4, palette 0..1).
Rgb graphicsColor(int color_number, int background, int palette);
// Text colour 0..15.
Rgb textColor(int color_index);
