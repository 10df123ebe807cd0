// A 3 x 5 pixel font for the labels of the board: the digits and the few letters the labels use.
#pragma once

#include <string_view>

#include "picture_canvas.h"

namespace tiny_font {

inline constexpr int kGlyphWidth = 3;
inline constexpr int kGlyphHeight = 5;
inline constexpr int kSpacing = 1;

// The width in pixels of `text` written across.
int textWidth(std::string_view text);
// The height in pixels of `text` written downwards, one character under the other.
int stackedHeight(std::string_view text);

// Writes `text` with its top left pixel at (x, y); only the glyphs' pixels are set.
void writeAcross(PictureCanvas& canvas, int x, int y, std::string_view text, int color);
void writeDown(PictureCanvas& canvas, int x, int y, std::string_view text, int color);

}  // namespace tiny_font
