// The glyphs of the 3 x 5 board font, drawn for this game.
#include "tiny_font.h"

#include <array>
#include <cstdint>

namespace tiny_font {
namespace {

// The defaults make an unfilled entry a blank.
struct Glyph {
  char ch = ' ';
  // One entry per pixel row, top first; bit 2 is the leftmost pixel.
  std::array<std::uint8_t, kGlyphHeight> rows{};
};

// The blank must stay last, since glyphOf falls back to the final entry; the order of the others
// does not matter. In '1', the second row 0b110 sets the left and middle pixels.
constexpr std::array<Glyph, 23> kGlyphs = {{
    {'0', {0b111, 0b101, 0b101, 0b101, 0b111}}, {'1', {0b010, 0b110, 0b010, 0b010, 0b111}},
    {'2', {0b111, 0b001, 0b111, 0b100, 0b111}}, {'3', {0b111, 0b001, 0b011, 0b001, 0b111}},
    {'4', {0b101, 0b101, 0b111, 0b001, 0b001}}, {'5', {0b111, 0b100, 0b111, 0b001, 0b111}},
    {'6', {0b111, 0b100, 0b111, 0b101, 0b111}}, {'7', {0b111, 0b001, 0b001, 0b010, 0b010}},
    {'8', {0b111, 0b101, 0b111, 0b101, 0b111}}, {'9', {0b111, 0b101, 0b111, 0b001, 0b111}},
    {'B', {0b110, 0b101, 0b110, 0b101, 0b110}}, {'D', {0b110, 0b101, 0b101, 0b101, 0b110}},
    {'E', {0b111, 0b100, 0b110, 0b100, 0b111}}, {'K', {0b101, 0b101, 0b110, 0b101, 0b101}},
    {'L', {0b100, 0b100, 0b100, 0b100, 0b111}}, {'N', {0b110, 0b101, 0b101, 0b101, 0b101}},
    {'O', {0b010, 0b101, 0b101, 0b101, 0b010}}, {'R', {0b110, 0b101, 0b110, 0b101, 0b101}},
    {'S', {0b011, 0b100, 0b010, 0b001, 0b110}}, {'T', {0b111, 0b010, 0b010, 0b010, 0b010}},
    {'V', {0b101, 0b101, 0b101, 0b101, 0b010}}, {':', {0b000, 0b010, 0b000, 0b010, 0b000}},
    {' ', {0b000, 0b000, 0b000, 0b000, 0b000}},
}};

// The reference points into the constant table, so it stays valid. There are capitals only: a
// lower-case letter comes out blank.
const Glyph& glyphOf(char ch) {
  for (const Glyph& glyph : kGlyphs)
    if (glyph.ch == ch) return glyph;
  return kGlyphs.back();  // a character without a glyph leaves its place blank
}

// Column 0 tests bit 2 and column 2 tests bit 0. Clear bits are skipped, so the ground shows
// through, and parts beyond the picture are clipped by the canvas.
void writeGlyph(PictureCanvas& canvas, int x, int y, char ch, int color) {
  const Glyph& glyph = glyphOf(ch);
  for (int row = 0; row < kGlyphHeight; ++row)
    for (int column = 0; column < kGlyphWidth; ++column)
      if ((glyph.rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - column)) & 1)
        canvas.set(x + column, y + row, color);
}

// Counts a gap after every glyph and takes the last one off: "EVEN" is 4 * 4 - 1 = 15 pixels
// across or 4 * 6 - 1 = 23 stacked. Empty text needs its own case, or it would give -1.
int runLength(std::string_view text, int glyph_size) {
  if (text.empty()) return 0;
  return static_cast<int>(text.size()) * (glyph_size + kSpacing) - kSpacing;
}

}  // namespace

int textWidth(std::string_view text) {
  return runLength(text, kGlyphWidth);
}
int stackedHeight(std::string_view text) {
  return runLength(text, kGlyphHeight);
}

// The start position is a local copy that advances by 4 for each character, blanks included: "00"
// at x = 10 puts its digits at 10 and 14. This step must match runLength, or centred labels would
// drift.
void writeAcross(PictureCanvas& canvas, int x, int y, std::string_view text, int color) {
  for (char ch : text) {
    writeGlyph(canvas, x, y, ch, color);
    x += kGlyphWidth + kSpacing;
  }
}

// Only y moves, by 6 for each character; the letters stay upright.
void writeDown(PictureCanvas& canvas, int x, int y, std::string_view text, int color) {
  for (char ch : text) {
    writeGlyph(canvas, x, y, ch, color);
    y += kGlyphHeight + kSpacing;
  }
}

}  // namespace tiny_font
