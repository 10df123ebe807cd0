// Composing the terminal's picture of the screen.
#include "platform/terminal/terminal_picture.h"

#include <algorithm>
#include <string>

#include "platform/terminal/shown_rows.h"

namespace {

// Turns the game's screen into one frame for the terminal and keeps nothing between calls. A frame
// starts as a canvas of blank cells; the screen's rows are then sorted into empty, drawn and text,
// the layout's number of rows is chosen from them, and those rows are encoded and pasted in the
// middle. Modes of real characters report a place for the terminal's own cursor, while the pixel
// modes paint a block into the image. Screen positions count from 1, places in the terminal from
// 0.
constexpr int kCell = ScreenServices::kCellSize;

TermCell outsideCell() {
  TermCell cell;
  cell.default_colors = true;
  return cell;
}

// The line entry's block over its cell of the graphics screen's pixels.
void drawBlockCursor(IndexedImage& image, const CellPosition& cursor) {
  // Row 15, column 5 gives left 32 and top 112, so the block covers x 32 to 39 and y 112 to 119.
  const int left = (cursor.column - 1) * kCell;
  const int top = (cursor.row - 1) * kCell;
  for (int dy = 0; dy < kCell; ++dy)
    for (int dx = 0; dx < kCell; ++dx) {
      const int x = left + dx;
      const int y = top + dy;
      if (x >= 0 && x < image.width && y >= 0 && y < image.height)
        image.pixels[static_cast<std::size_t>(y * image.width + x)] = ScreenServices::kGlyphColor;
    }
}

std::vector<RowContent> graphicsRows(const IndexedImage& image,
                                     const std::optional<CellPosition>& cursor) {
  std::vector<RowContent> rows(static_cast<std::size_t>(ScreenServices::kRows), RowContent::Empty);
  for (int row = 0; row < ScreenServices::kRows; ++row) {
    RowContent& content = rows[static_cast<std::size_t>(row)];
    const auto band = image.pixels.begin() + row * kCell * image.width;
    if (std::any_of(band, band + kCell * image.width, [](std::uint8_t c) { return c != 0; }))
      content = RowContent::Drawn;
    // Empty rows skip the search for characters, and a drawn row leaves it at the first one found.
    for (int column = 0; column < image.width / kCell && content == RowContent::Drawn; ++column)
      if (const auto ch = graphicsCellCharacter(image.pixels, image.width, column, row);
          ch && *ch != ' ')
        content = RowContent::Text;
    // The row being edited counts as text even when it is blank.
    if (cursor && cursor->row - 1 == row) content = RowContent::Text;
  }
  return rows;
}

std::vector<RowContent> textRows(const ScreenServices& screen) {
  std::vector<RowContent> rows(static_cast<std::size_t>(ScreenServices::kRows), RowContent::Empty);
  for (int row = 1; row <= ScreenServices::kRows; ++row)
    for (int column = 1; column <= ScreenServices::kTextColumns; ++column) {
      const TextCell& cell = screen.textCell(row, column);
      RowContent& content = rows[static_cast<std::size_t>(row - 1)];
      if (cell.ch != ' ') content = RowContent::Text;
      // A coloured background under spaces raises an empty row to drawn, but must not lower a row
      // already known to hold text.
      if (content == RowContent::Empty && (cell.background & kTextBackgroundMask) != 0)
        content = RowContent::Drawn;
    }
  return rows;
}

// The graphics picture of the shown text rows only.
IndexedImage keepRows(const IndexedImage& image, const std::vector<int>& rows) {
  // The kept rows close up: 24 of them make an image 192 pixels high. The palette goes along
  // because the pixels are indices into it.
  IndexedImage kept;
  kept.width = image.width;
  kept.height = static_cast<int>(rows.size()) * kCell;
  kept.palette = image.palette;
  kept.pixels.reserve(static_cast<std::size_t>(kept.width * kept.height));
  for (const int row : rows) {
    const auto band = image.pixels.begin() + row * kCell * image.width;
    kept.pixels.insert(kept.pixels.end(), band, band + kCell * image.width);
  }
  return kept;
}

CellGrid keepRows(const CellGrid& grid, const std::vector<int>& rows) {
  CellGrid kept(grid.columns, static_cast<int>(rows.size()));
  for (int y = 0; y < kept.rows; ++y)
    for (int x = 0; x < grid.columns; ++x)
      kept.at(x, y) = grid.at(x, rows[static_cast<std::size_t>(y)]);
  return kept;
}

// Where a row of the screen (from 0) stands among the shown ones.
std::optional<int> shownIndex(const std::vector<int>& rows, int row) {
  // With row 23 left out, row 24 is found at index 23, and row 23 itself gives nothing.
  const auto found = std::find(rows.begin(), rows.end(), row);
  if (found == rows.end()) return std::nullopt;
  return static_cast<int>(found - rows.begin());
}

// `part` centred in the canvas; returns its top left in the canvas.
CellPosition pasteCentred(TerminalPicture& picture, const CellGrid& part) {
  // A part of 80 x 25 in a canvas of 90 x 30 goes to row 2, column 5, the odd spare row below it.
  // A part larger than the canvas starts at 0, not at a negative place.
  const CellPosition at{std::max((picture.cells.rows - part.rows) / 2, 0),
                        std::max((picture.cells.columns - part.columns) / 2, 0)};
  pasteCells(picture.cells, part, at.column, at.row);
  return at;
}

// Adds up the canvas's place in the terminal, the part's in the canvas and the cell's in the part.
// The arguments come column first, the result row first.
CellPosition inTerminal(const TerminalPicture& picture, const CellPosition& part_at, int column,
                        int row) {
  return {picture.canvas.row + part_at.row + row, picture.canvas.column + part_at.column + column};
}

}  // namespace

TerminalPicture composePicture(const ScreenServices& screen, const PictureLayout& layout,
                               const TerminalSize& size, bool block_cursor_shown, GlyphSet glyphs) {
  TerminalPicture picture;
  picture.canvas = canvasOf(size, layout);
  picture.cells = CellGrid(picture.canvas.columns, picture.canvas.rows, outsideCell());
  if (layout.mode == PictureMode::TooSmall) {
    const std::vector<std::string> lines = tooSmallMessage(size, layout);
    // The message starts at the canvas's top left and is cut at its edges, as the terminal may be
    // smaller than the text.
    for (int row = 0; row < picture.cells.rows && row < static_cast<int>(lines.size()); ++row) {
      const std::string& line = lines[static_cast<std::size_t>(row)];
      for (int i = 0; i < picture.cells.columns && i < static_cast<int>(line.size()); ++i)
        picture.cells.at(i, row).ch = static_cast<char32_t>(line[static_cast<std::size_t>(i)]);
    }
    return picture;
  }
  const auto line_cursor = screen.lineCursor();
  if (screen.mode() == ScreenMode::Text) {
    const ShownRows shown = chooseShownRows(textRows(screen), layout.shown_rows);
    picture.content_left_out = shown.content_left_out;
    const CellPosition at = pasteCentred(picture, keepRows(encodeTextScreen(screen), shown.rows));
    // The cursor stays unset when its row was left out, which makes the presenter hide it.
    if (line_cursor)
      if (const auto row = shownIndex(shown.rows, line_cursor->row - 1))
        picture.cursor = inTerminal(picture, at, line_cursor->column - 1, *row);
    return picture;
  }
  IndexedImage image = renderScreen(screen);
  // The rows are sorted before the block is drawn, so the choice cannot change with the blink
  // phase.
  const ShownRows shown = chooseShownRows(graphicsRows(image, line_cursor), layout.shown_rows);
  picture.content_left_out = shown.content_left_out;
  if (layout.mode == PictureMode::Compact || layout.mode == PictureMode::Quadrants) {
    const IndexedImage kept = keepRows(image, shown.rows);
    const CellPosition at =
        pasteCentred(picture, encodeMosaic(kept, layout.columns, layout.rows, glyphs));
    if (line_cursor)
      if (const auto row = shownIndex(shown.rows, line_cursor->row - 1)) {
        // The mosaic was made from the shortened image, so the row is counted among the kept ones.
        const CellPosition cell =
            mosaicCell(line_cursor->column - 1, *row, kept, layout.columns, layout.rows);
        picture.cursor = inTerminal(picture, at, cell.column, cell.row);
      }
    return picture;
  }
  // Drawn while the image still has all its rows, so the screen's row number fits; the block then
  // moves or goes with its row.
  if (line_cursor && block_cursor_shown) drawBlockCursor(image, *line_cursor);
  const RgbImage kept = toRgb(keepRows(image, shown.rows));
  switch (layout.mode) {
    case PictureMode::HalfBlocks:
      pasteCentred(picture, encodeHalfBlocks(kept));
      break;
    case PictureMode::Sextants:
      pasteCentred(picture, encodeSextants(kept));
      break;
    case PictureMode::Sixel:
      // Centred in the whole terminal: at a large scale it may be wider than the canvas.
      picture.sixel_cell = {std::max((size.rows - layout.rows) / 2, 0),
                            std::max((size.columns - layout.columns) / 2, 0)};
      // The image is stored unscaled; the presenter applies the layout's scale when it encodes it.
      picture.sixel_image = kept;
      break;
    default:
      break;
  }
  return picture;
}
