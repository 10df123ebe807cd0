// The screen's pictures as terminal cells: exact half blocks, the sextant mosaic, the compact
// grid of real characters, and the text screen.
#pragma once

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

// The 40 x 25 graphics grid one cell per text cell: a cell that shows a character (colour 3 on
// colour 0) is that character, any other a quadrant mosaic of its four quarters in their dominant
// colours.
CellGrid encodeCompact(const IndexedImage& graphics);

// The 80 x 25 text screen: its characters with their colours and blinking.
CellGrid encodeTextScreen(const ScreenServices& screen);
