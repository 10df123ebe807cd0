// The screen as the player sees it, as a palette image for hosts, and the text grid read back
// from the pixels for checks.
#include "platform/kit/picture/screen_render.h"

#include <cstddef>
#include <map>

#include "platform/font8x8.h"

namespace {

// Turns the screen's state into a palette image and, for checks, turns it back into characters.
// renderScreen picks the painter by mode: graphics mode copies the colour numbers and adds the
// scheme's colours, while text mode paints each cell from its glyph. readTextGrid uses neither
// painter but reads the frame or the text cells directly, so the blink phase never changes its
// result. The screen is only read here, and the one thing kept between calls is the glyph table,
// built on first use.
constexpr char kUnreadableCell = '#';
// The text-mode cursor colour: light grey, the colour the game's typing would have there.
constexpr int kTextModeCursorColor = 7;

// Every printable glyph, keyed by its bit rows, to recognise a cell's character.
const std::map<Glyph, char>& glyphLookup() {
  static const std::map<Glyph, char> lookup = [] {
    std::map<Glyph, char> table;
    // An entry already in the map stays, so of two characters with equal bit rows the lower one
    // would be read back. kLastGlyph must stay below the largest char value, or ++ch would wrap
    // and the loop would not end.
    for (char ch = kFirstGlyph; ch <= kLastGlyph; ++ch) table.emplace(glyph(ch), ch);
    return table;
  }();
  return lookup;
}

}  // namespace

std::optional<char> graphicsCellCharacter(std::span<const std::uint8_t> pixels, int width_px,
                                          int column, int row) {
  constexpr int kCell = ScreenServices::kCellSize;
  Glyph rows{};
  for (int dy = 0; dy < kCell; ++dy) {
    for (int dx = 0; dx < kCell; ++dx) {
      // Column 2, row 1 of a picture 320 wide, at dx 5 and dy 3, is pixel (8 + 3) * 320 + 16 + 5 =
      // 3541. The span is indexed directly, so the cell must lie inside the picture.
      const auto at = static_cast<std::size_t>((row * kCell + dy) * width_px + column * kCell + dx);
      const std::uint8_t color = pixels[at];
      // The leftmost pixel is the highest bit, dx 0 giving 0x80 and dx 7 giving 0x01; the rows
      // must match the glyph table bit for bit to be found.
      if (color == ScreenServices::kGlyphColor)
        rows[static_cast<std::size_t>(dy)] |= static_cast<std::uint8_t>(1u << (kCell - 1 - dx));
      else if (color != 0)
        return std::nullopt;
    }
  }
  const auto found = glyphLookup().find(rows);
  if (found == glyphLookup().end()) return std::nullopt;
  return found->second;
}

namespace {

IndexedImage renderGraphics(const ScreenServices& screen) {
  IndexedImage image;
  image.width = ScreenServices::kWidth;
  image.height = ScreenServices::kHeight;
  // A copy of the frame, so the image keeps its pixels when the screen is drawn on later.
  image.pixels.assign(screen.frame().begin(), screen.frame().end());
  for (int color = 0; color < kGraphicsColorCount; ++color)
    image.palette.push_back(graphicsColor(color, screen.background(), screen.palette()));
  return image;
}

IndexedImage renderText(const ScreenServices& screen, bool blink_visible) {
  IndexedImage image;
  image.width = ScreenServices::kTextColumns * ScreenServices::kCellSize;
  image.height = ScreenServices::kRows * ScreenServices::kCellSize;
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
  for (int color = 0; color < kTextColorCount; ++color) image.palette.push_back(textColor(color));
  for (int row = 1; row <= ScreenServices::kRows; ++row) {
    for (int column = 1; column <= ScreenServices::kTextColumns; ++column) {
      const TextCell& cell = screen.textCell(row, column);
      const bool shown = blink_visible || !cell.blinks();
      // Blinking colour 18 is drawn as 18 % 16 = 2, which keeps the index inside the palette. The
      // blinking itself is left to `shown`: a hidden character leaves its cell in the background
      // colour.
      const auto foreground = static_cast<std::uint8_t>(cell.foreground % kTextColorCount);
      const auto background = static_cast<std::uint8_t>(cell.background & kTextBackgroundMask);
      const Glyph& rows = glyph(cell.ch);
      const int left = (column - 1) * ScreenServices::kCellSize;
      const int top = (row - 1) * ScreenServices::kCellSize;
      for (int dy = 0; dy < ScreenServices::kCellSize; ++dy) {
        for (int dx = 0; dx < ScreenServices::kCellSize; ++dx) {
          const bool ink = shown && glyphBit(rows, dx, dy);
          image.pixels[static_cast<std::size_t>((top + dy) * image.width + left + dx)] =
              ink ? foreground : background;
        }
      }
    }
  }
  return image;
}

}  // namespace

IndexedImage renderScreen(const ScreenServices& screen, bool blink_visible) {
  return screen.mode() == ScreenMode::Graphics ? renderGraphics(screen)
                                               : renderText(screen, blink_visible);
}

std::string readTextGrid(const ScreenServices& screen) {
  std::string grid;
  const int columns = screen.columns();
  grid.reserve(static_cast<std::size_t>(ScreenServices::kRows * (columns + 1)));
  for (int row = 1; row <= ScreenServices::kRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      if (screen.mode() == ScreenMode::Graphics) {
        // Cells count from 1 here and from 0 in graphicsCellCharacter.
        grid += graphicsCellCharacter(screen.frame(), ScreenServices::kWidth, column - 1, row - 1)
                    .value_or(kUnreadableCell);
      } else {
        // A character without a glyph shows as '?', and reads back as what is shown.
        const char ch = screen.textCell(row, column).ch;
        grid += hasGlyph(ch) ? ch : '?';
      }
    }
    grid += '\n';
  }
  return grid;
}

Rgb lineCursorColor(const ScreenServices& screen) {
  return screen.mode() == ScreenMode::Graphics
             ? graphicsColor(ScreenServices::kGlyphColor, screen.background(), screen.palette())
             : textColor(kTextModeCursorColor);
}

bool screenBlinks(const ScreenServices& screen) {
  // A line cursor settles it in either mode, without a scan of the cells.
  return screen.lineCursor() || textBlinks(screen);
}

bool textBlinks(const ScreenServices& screen) {
  if (screen.mode() != ScreenMode::Text) return false;
  // The first blinking cell ends the scan; a steady screen costs all 80 * 25 = 2000 cells.
  for (int row = 1; row <= ScreenServices::kRows; ++row)
    for (int column = 1; column <= ScreenServices::kTextColumns; ++column)
      if (screen.textCell(row, column).blinks()) return true;
  return false;
}
