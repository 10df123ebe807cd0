// The 8 x 8 font of the text cells, drawn for this game: printable ASCII, 32 to 126.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kGlyphSize = 8;  // pixels across and down
using Glyph = std::array<std::uint8_t, kGlyphSize>;

inline constexpr char kFirstGlyph = ' ';
inline constexpr char kLastGlyph = '~';

// The characters the font draws, and so the only ones the game can show or take as typed text.
constexpr bool hasGlyph(char ch) {
  return ch >= kFirstGlyph && ch <= kLastGlyph;
}

// One byte per pixel row, top row first; bit 7 is the leftmost pixel. Characters outside the
// printable range give the glyph of '?'.
const Glyph& glyph(char ch);

// Whether the glyph sets pixel (dx, dy) of its 8 x 8 cell.
constexpr bool glyphBit(const Glyph& rows, int dx, int dy) {
  return ((rows[static_cast<std::size_t>(dy)] >> (kGlyphSize - 1 - dx)) & 1) != 0;
}
