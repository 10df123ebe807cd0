// Cell encoders for the terminal's pictures.
#include "platform/terminal/cell_encoders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "platform/font8x8.h"
#include "platform/terminal/terminal_color.h"

namespace {

constexpr int kSextantWidth = 2;
constexpr int kSextantHeight = 3;
constexpr int kSextantPixels = kSextantWidth * kSextantHeight;
constexpr unsigned kFullPattern = (1u << kSextantPixels) - 1;
constexpr unsigned kLeftColumnPattern = 0b010101;
constexpr unsigned kRightColumnPattern = 0b101010;
constexpr int kCell = ScreenServices::kCellSize;
constexpr int kHalfCell = kCell / 2;
// In the compact mosaic a coloured pixel outweighs the background, so that thin lines show.
constexpr int kBackgroundWeight = 1;
constexpr int kInkWeight = 3;

std::uint8_t indexAt(const IndexedImage& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

// The quadrant characters by pattern: bit 0 top left, bit 1 top right, bit 2 bottom left, bit 3
// bottom right, a set bit drawn in the foreground.
constexpr std::array<char32_t, 16> kQuadrants = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
constexpr int kQuadrantCount = 4;

// Pixel ranges [first, end) of a picture cut into `parts` equal parts, none empty.
struct Span {
  int first = 0;
  int end = 0;
};
Span partOf(int part, int parts, int length_px) {
  const int first = static_cast<int>(static_cast<long long>(part) * length_px / parts);
  const int end = static_cast<int>(static_cast<long long>(part + 1) * length_px / parts);
  return {std::min(first, length_px - 1), std::max(end, first + 1)};
}

// The dominant colour number of a rectangle of pixels.
std::uint8_t dominantColor(const IndexedImage& graphics, Span across, Span down) {
  std::array<int, kGraphicsColorCount> weight{};
  for (int y = down.first; y < down.end; ++y)
    for (int x = across.first; x < across.end; ++x) {
      const std::uint8_t color = indexAt(graphics, x, y);
      weight[color % kGraphicsColorCount] += color == 0 ? kBackgroundWeight : kInkWeight;
    }
  // Ties go to the higher colour number, the ink rather than the background.
  std::size_t best = 0;
  for (std::size_t c = 1; c < weight.size(); ++c)
    if (weight[c] >= weight[best]) best = c;
  return static_cast<std::uint8_t>(best);
}

// The console's fonts have the blank, the four half blocks and the full block of the quadrants:
// the nearest of them, a pattern's own quarters kept where it is a tie (so that thin lines
// show), the upper and lower halves before the left and right.
constexpr std::array<unsigned, 6> kConsolePatterns = {0b0000, 0b0011, 0b1100,
                                                      0b0101, 0b1010, 0b1111};
unsigned consolePattern(unsigned pattern) {
  unsigned best = kConsolePatterns[0];
  int best_score = std::numeric_limits<int>::max();
  for (const unsigned candidate : kConsolePatterns) {
    const int differ = std::popcount(candidate ^ pattern);
    const int score = 2 * differ + ((candidate & pattern) == pattern ? 0 : 1);
    if (score < best_score) {
      best_score = score;
      best = candidate;
    }
  }
  return best;
}

TermCell twoColorCell(char32_t ch, Rgb foreground, Rgb background) {
  TermCell cell;
  cell.ch = ch;
  cell.foreground = foreground;
  cell.background = background;
  return cell;
}

// A cell with its upper half in one colour and its lower half in another.
TermCell halfBlockCell(Rgb top, Rgb bottom) {
  if (top == bottom) return twoColorCell(U' ', top, top);
  return twoColorCell(block_chars::kUpperHalf, top, bottom);
}

// One mosaic cell from the dominant colours of its four quarters: the two most frequent (a
// third goes to the second), so that the frames' thin lines show.
TermCell quadrantCell(const std::array<std::uint8_t, kQuadrantCount>& quarter,
                      const std::vector<Rgb>& palette, GlyphSet glyphs) {
  std::array<int, kGraphicsColorCount> count{};
  for (const std::uint8_t c : quarter) ++count[c];
  // The ground: the most frequent quarter colour, the lower number winning a tie.
  std::size_t ground = 0;
  for (std::size_t c = 1; c < count.size(); ++c)
    if (count[c] > count[ground]) ground = c;
  unsigned pattern = 0;
  std::uint8_t ink = static_cast<std::uint8_t>(ground);
  for (int q = 0; q < kQuadrantCount; ++q) {
    const std::uint8_t c = quarter[static_cast<std::size_t>(q)];
    if (c == ground) continue;
    if (ink == ground || count[c] > count[ink]) ink = c;
    pattern |= 1u << q;
  }
  if (glyphs == GlyphSet::ConsoleFont) pattern = consolePattern(pattern);
  const Rgb background = palette[ground];
  if (pattern == 0) return twoColorCell(U' ', background, background);
  return twoColorCell(kQuadrants[pattern], palette[ink], background);
}

}  // namespace

RgbImage toRgb(const IndexedImage& image) {
  RgbImage rgb;
  rgb.width = image.width;
  rgb.height = image.height;
  rgb.pixels.reserve(image.pixels.size());
  for (const std::uint8_t index : image.pixels) rgb.pixels.push_back(image.palette[index]);
  return rgb;
}

CellGrid encodeHalfBlocks(const RgbImage& image) {
  CellGrid grid(image.width, (image.height + 1) / 2);
  for (int row = 0; row < grid.rows; ++row)
    for (int x = 0; x < image.width; ++x) {
      const Rgb top = image.at(x, 2 * row);
      const Rgb bottom = image.at(x, std::min(2 * row + 1, image.height - 1));
      grid.at(x, row) = halfBlockCell(top, bottom);
    }
  return grid;
}

char32_t sextantCharacter(unsigned pattern) {
  pattern &= kFullPattern;
  if (pattern == 0) return U' ';
  if (pattern == kFullPattern) return block_chars::kFull;
  if (pattern == kLeftColumnPattern) return block_chars::kLeftHalf;
  if (pattern == kRightColumnPattern) return block_chars::kRightHalf;
  // The block runs through the patterns in order, skipping the two half blocks.
  const unsigned skipped =
      (pattern > kLeftColumnPattern ? 1u : 0u) + (pattern > kRightColumnPattern ? 1u : 0u);
  return block_chars::kFirstSextant + (pattern - 1 - skipped);
}

CellGrid encodeSextants(const RgbImage& image) {
  CellGrid grid((image.width + kSextantWidth - 1) / kSextantWidth,
                (image.height + kSextantHeight - 1) / kSextantHeight);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      std::array<Rgb, kSextantPixels> pixels{};
      for (int i = 0; i < kSextantPixels; ++i) {
        const int x = std::min(column * kSextantWidth + i % kSextantWidth, image.width - 1);
        const int y = std::min(row * kSextantHeight + i / kSextantWidth, image.height - 1);
        pixels[static_cast<std::size_t>(i)] = image.at(x, y);
      }
      // The two most frequent colours, the first met winning a tie.
      std::array<int, kSextantPixels> count{};
      for (int i = 0; i < kSextantPixels; ++i)
        for (int j = 0; j <= i; ++j)
          if (pixels[static_cast<std::size_t>(j)] == pixels[static_cast<std::size_t>(i)]) {
            ++count[static_cast<std::size_t>(j)];
            break;
          }
      std::size_t first = 0;
      for (std::size_t i = 1; i < count.size(); ++i)
        if (count[i] > count[first]) first = i;
      std::optional<std::size_t> second;
      for (std::size_t i = 0; i < count.size(); ++i)
        if (count[i] > 0 && pixels[i] != pixels[first] && (!second || count[i] > count[*second]))
          second = i;
      const Rgb background = pixels[first];
      if (!second) {
        grid.at(column, row) = twoColorCell(U' ', background, background);
        continue;
      }
      const Rgb foreground = pixels[*second];
      unsigned pattern = 0;
      for (int i = 0; i < kSextantPixels; ++i) {
        const Rgb p = pixels[static_cast<std::size_t>(i)];
        if (distanceSquared(p, foreground) < distanceSquared(p, background)) pattern |= 1u << i;
      }
      grid.at(column, row) = twoColorCell(sextantCharacter(pattern), foreground, background);
    }
  }
  return grid;
}

GlyphSet glyphSetFor(std::string_view term) {
  constexpr std::string_view kConsole = "linux";
  const bool console =
      term == kConsole ||
      (term.starts_with(kConsole) && term.size() > kConsole.size() && term[kConsole.size()] == '-');
  return console ? GlyphSet::ConsoleFont : GlyphSet::Unicode;
}

char32_t quadrantCharacter(unsigned pattern, GlyphSet glyphs) {
  pattern &= kQuadrants.size() - 1;
  return kQuadrants[glyphs == GlyphSet::ConsoleFont ? consolePattern(pattern) : pattern];
}

CellPosition mosaicCell(int text_column, int text_row, const IndexedImage& graphics, int columns,
                        int rows) {
  // Just left of and above the graphics cell's middle: at 80 columns its first cell of two.
  constexpr int kInside = kHalfCell - 1;
  const auto place = [](int px, int cells, int length_px) {
    return static_cast<int>(static_cast<long long>(px) * cells / std::max(length_px, 1));
  };
  return {place(text_row * kCell + kInside, rows, graphics.height),
          place(text_column * kCell + kInside, columns, graphics.width)};
}

CellGrid encodeMosaic(const IndexedImage& graphics, int columns, int rows, GlyphSet glyphs) {
  // The characters come out as themselves: their cells are taken as blank for the mosaic.
  IndexedImage ground = graphics;
  struct Placed {
    CellPosition at;
    char ch = ' ';
  };
  std::vector<Placed> characters;
  for (int row = 0; row < graphics.height / kCell; ++row)
    for (int column = 0; column < graphics.width / kCell; ++column) {
      const auto ch = graphicsCellCharacter(graphics.pixels, graphics.width, column, row);
      if (!ch || *ch == ' ') continue;
      characters.push_back({mosaicCell(column, row, graphics, columns, rows), *ch});
      for (int dy = 0; dy < kCell; ++dy)
        std::fill_n(ground.pixels.begin() + (row * kCell + dy) * graphics.width + column * kCell,
                    kCell, std::uint8_t{0});
    }
  CellGrid grid(columns, rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      std::array<std::uint8_t, kQuadrantCount> quarter{};
      for (int q = 0; q < kQuadrantCount; ++q)
        quarter[static_cast<std::size_t>(q)] =
            dominantColor(ground, partOf(2 * column + q % 2, 2 * columns, graphics.width),
                          partOf(2 * row + q / 2, 2 * rows, graphics.height));
      grid.at(column, row) = quadrantCell(quarter, graphics.palette, glyphs);
    }
  const Rgb ink = graphics.palette[ScreenServices::kGlyphColor];
  const Rgb paper = graphics.palette[0];
  for (const Placed& placed : characters)
    if (placed.at.column < columns && placed.at.row < rows)
      grid.at(placed.at.column, placed.at.row) =
          twoColorCell(static_cast<char32_t>(placed.ch), ink, paper);
  return grid;
}

CellGrid encodeTextScreen(const ScreenServices& screen) {
  CellGrid grid(ScreenServices::kTextColumns, ScreenServices::kRows);
  for (int row = 1; row <= ScreenServices::kRows; ++row)
    for (int column = 1; column <= ScreenServices::kTextColumns; ++column) {
      const TextCell& text = screen.textCell(row, column);
      TermCell cell = twoColorCell(hasGlyph(text.ch) ? static_cast<char32_t>(text.ch) : U'?',
                                   textColor(text.foreground % kTextColorCount),
                                   textColor(text.background & kTextBackgroundMask));
      cell.blink = text.blinks();
      grid.at(column - 1, row - 1) = cell;
    }
  return grid;
}
