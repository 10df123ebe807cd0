// Composing the terminal's picture of the screen.
#include "platform/terminal/terminal_picture.h"

#include <string>

namespace {

TermCell outsideCell() {
  TermCell cell;
  cell.default_colors = true;
  return cell;
}

// The graphics screen's pixels with the line entry's block over its cell, when shown.
IndexedImage graphicsWithCursor(const ScreenServices& screen, bool block_cursor_shown) {
  IndexedImage image = renderScreen(screen);
  const auto cursor = screen.lineCursor();
  if (!cursor || !block_cursor_shown) return image;
  const int left = (cursor->column - 1) * ScreenServices::kCellSize;
  const int top = (cursor->row - 1) * ScreenServices::kCellSize;
  for (int dy = 0; dy < ScreenServices::kCellSize; ++dy)
    for (int dx = 0; dx < ScreenServices::kCellSize; ++dx) {
      const int x = left + dx;
      const int y = top + dy;
      if (x >= 0 && x < image.width && y >= 0 && y < image.height)
        image.pixels[static_cast<std::size_t>(y * image.width + x)] = ScreenServices::kGlyphColor;
    }
  return image;
}

std::optional<CellPosition> terminalCursor(const ScreenServices& screen) {
  const auto cursor = screen.lineCursor();
  if (!cursor) return std::nullopt;
  return CellPosition{cursor->row - 1, cursor->column - 1};
}

}  // namespace

TerminalPicture composePicture(const ScreenServices& screen, const PictureLayout& layout,
                               const TerminalSize& size, bool block_cursor_shown) {
  TerminalPicture picture;
  picture.cells = CellGrid(size.columns, size.rows, outsideCell());
  if (layout.mode == PictureMode::TooSmall) {
    const std::string message = tooSmallMessage(size);
    for (int i = 0; i < size.columns && i < static_cast<int>(message.size()); ++i)
      picture.cells.at(i, 0).ch = static_cast<char32_t>(message[static_cast<std::size_t>(i)]);
    return picture;
  }
  if (screen.mode() == ScreenMode::Text) {
    pasteCells(picture.cells, encodeTextScreen(screen), 0, 0);
    picture.cursor = terminalCursor(screen);
    return picture;
  }
  switch (layout.mode) {
    case PictureMode::Compact:
      pasteCells(picture.cells, encodeCompact(renderScreen(screen)), 0, 0);
      picture.cursor = terminalCursor(screen);
      break;
    case PictureMode::HalfBlocks:
      pasteCells(picture.cells,
                 encodeHalfBlocks(toRgb(graphicsWithCursor(screen, block_cursor_shown))), 0, 0);
      break;
    case PictureMode::Sextants:
      pasteCells(picture.cells,
                 encodeSextants(toRgb(graphicsWithCursor(screen, block_cursor_shown))), 0, 0);
      break;
    case PictureMode::Sixel:
      picture.sixel_image = toRgb(graphicsWithCursor(screen, block_cursor_shown));
      break;
    case PictureMode::TooSmall:
      break;
  }
  return picture;
}
