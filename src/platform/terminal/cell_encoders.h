// The screen's pictures as terminal cells: exact half blocks, the sextant mosaic, the compact
// grid of real characters, and the text screen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/kit/picture/screen_render.h"
#include "platform/screen_colors.h"
#include "platform/screen_services.h"
#include "platform/terminal/cell_grid.h"

namespace block_chars {
inline constexpr char32_t kUpperHalf = U'\u2580';
inline constexpr char32_t kFull = U'\u2588';
inline constexpr char32_t kLeftHalf = U'\u258C';
inline constexpr char32_t kRightHalf = U'\u2590';
inline constexpr char32_t kFirstSextant = U'\U0001FB00';
}  // namespace block_chars

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row

  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

RgbImage toRgb(const IndexedImage& image);

// One cell per 1 x 2 pixels: the upper half block in the top pixel's colour on the bottom's, or a
// blank when both are alike. An odd last row repeats its own colour below.
CellGrid encodeHalfBlocks(const RgbImage& image);

// The character of a 2 x 3 pattern: bit 0 top left, bit 1 top right, bit 2 middle left, and so on
// to bit 5 bottom right; a set bit is drawn in the foreground. The four patterns the sextant block
// leaves out are the blank, the full block and the two half blocks.
char32_t sextantCharacter(unsigned pattern);

// One cell per 2 x 3 pixels, in the cell's two most frequent colours: every pixel takes the nearer
// of the two. Rows past the bottom of the picture take the colour of the last row.
CellGrid encodeSextants(const RgbImage& image);

// The characters a picture may use: any, or only those the Linux console's fonts have (no
// quadrants, no sextants).
enum class GlyphSet { Unicode, ConsoleFont };
// The Linux console (TERM=linux and its variants) has the console's fonts; any other terminal a
// font of its user's.
GlyphSet glyphSetFor(std::string_view term);

// The graphics screen (any whole number of text rows high) as a mosaic of `columns` x `rows`
// cells, two quadrants across and two down each: every quarter in its dominant colour, a cell in
// its two most frequent. A graphics cell that shows a character (colour 3 on colour 0) is that
// character, on its own ground, in the cell `mosaicCell` names. At 80 columns this is the compact
// picture: two cells across per graphics cell, one down.
CellGrid encodeMosaic(const IndexedImage& graphics, int columns, int rows,
                      GlyphSet glyphs = GlyphSet::Unicode);
// Where the mosaic shows the character of the graphics cell at `text_column`, `text_row` (from 0).
CellPosition mosaicCell(int text_column, int text_row, const IndexedImage& graphics, int columns,
                        int rows);

// The quadrant character of a pattern (bit 0 top left, 1 top right, 2 bottom left, 3 bottom
// right), or for the console the nearest of the blank, the half blocks and the full block.
char32_t quadrantCharacter(unsigned pattern, GlyphSet glyphs);

// The 80 x 25 text screen: its characters with their colours and blinking.
CellGrid encodeTextScreen(const ScreenServices& screen);
