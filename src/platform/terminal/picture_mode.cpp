// The choice of the terminal's picture and of where it goes.
#include "platform/terminal/picture_mode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "platform/screen_services.h"

using namespace picture_limits;

namespace {

// Order matters: fixedMode returns at the first count that fits, while scaledQuadrants and
// sixelMode take a later count only if it makes the picture strictly larger, so a tie keeps all
// rows.
constexpr std::array kRowChoices = {kScreenRows, kShortRows};  // all rows first
constexpr int kSextantPixelRows = 3;

// Two pixel rows share one cell; multiplying before halving keeps an odd kRowPixels from losing a
// row per text row.
int halfBlockRows(int text_rows) {
  return text_rows * kRowPixels / 2;
}
// Rounds up, since a last cell only partly filled still takes a terminal row: 200 pixel rows need
// (200 + 2) / 3 = 67 cells.
int sextantRows(int text_rows) {
  return (text_rows * kRowPixels + kSextantPixelRows - 1) / kSextantPixelRows;
}
int compactRows(int text_rows) {
  return text_rows;
}

// Zero in either dimension means unknown. sixelMode divides by both, so it asks here first.
bool cellSizeKnown(const TerminalSize& size) {
  return size.cell_width_px > 0 && size.cell_height_px > 0;
}

// Both limits are inclusive, and one dimension out of range rejects the pair.
bool plausibleCell(int width_px, int height_px) {
  return width_px >= kMinCellWidthPx && height_px >= kMinCellHeightPx &&
         width_px <= kMaxCellWidthPx && height_px <= kMaxCellHeightPx;
}

// A mode of a fixed size in cells: all 25 rows if they fit, else 24.
std::optional<PictureLayout> fixedMode(PictureMode mode, int columns, int (*rows_for)(int),
                                       const TerminalSize& size) {
  // The width is the same for either row count, so it is checked once; only the height can be
  // helped by dropping a row.
  if (size.columns < columns) return std::nullopt;
  for (const int text_rows : kRowChoices)
    if (rows_for(text_rows) <= size.rows)
      return PictureLayout{mode, 0, text_rows, columns, rows_for(text_rows)};
  return std::nullopt;
}

// Quadrants scaled to the terminal, the compact picture's aspect kept (80 columns to 25 rows),
// as wide as fits up to `widest`; leaving a row out only where that makes the picture larger.
std::optional<PictureLayout> scaledQuadrants(const TerminalSize& size, int widest) {
  std::optional<PictureLayout> best;
  for (const int text_rows : kRowChoices) {
    // Held to the canvas, because canvasOf never gives the picture more rows than that.
    const int rows = std::min(size.rows, kCanvasRows);
    // The width that the height allows at this aspect. On 100 x 30, with `widest` and the canvas
    // no limit, 25 rows give 30 * 80 / 25 = 96 columns and 24 rows give 100, so the shorter
    // picture wins.
    const int columns = std::min({size.columns, widest, rows * kCompactColumns / text_rows});
    // Below the compact width nothing is drawn. A terminal 24 rows high gives 24 * 80 / 25 = 76
    // columns for 25 text rows, which is refused, and exactly 80 for 24.
    if (columns < kCompactColumns || (best && columns <= best->columns)) continue;
    best = PictureLayout{PictureMode::Quadrants, 0, text_rows, columns,
                         columns * text_rows / kCompactColumns};
  }
  return best;
}

// Sixel at the largest whole scale that fits (the text screen must fit in cells as well).
std::optional<PictureLayout> sixelMode(const TerminalSize& size) {
  if (!cellSizeKnown(size) || size.columns < kCompactColumns) return std::nullopt;
  std::optional<PictureLayout> best;
  for (const int text_rows : kRowChoices) {
    if (size.rows < text_rows) continue;
    // Widened before multiplying, so that large sizes cannot overflow an int.
    const long long width_px = static_cast<long long>(size.columns) * size.cell_width_px;
    const long long height_px = static_cast<long long>(size.rows) * size.cell_height_px;
    // The division rounds down, so the scale is whole and the picture never exceeds the terminal
    // in either direction; 0 means it does not fit even unscaled.
    const auto scale = static_cast<int>(
        std::min({width_px / ScreenServices::kWidth, height_px / (text_rows * kRowPixels),
                  static_cast<long long>(kMaxSixelScale)}));
    if (scale < 1 || (best && scale <= best->sixel_scale)) continue;
    const int picture_width = ScreenServices::kWidth * scale;
    const int picture_height = text_rows * kRowPixels * scale;
    // The size in cells is rounded up to count cells partly covered: 640 pixels over cells 9 wide
    // take (640 + 8) / 9 = 72 columns.
    best = PictureLayout{PictureMode::Sixel, scale, text_rows,
                         (picture_width + size.cell_width_px - 1) / size.cell_width_px,
                         (picture_height + size.cell_height_px - 1) / size.cell_height_px};
  }
  return best;
}

// Here `columns` and `rows` are the size needed, not that of a picture; tooSmallMessage prints
// them.
PictureLayout tooSmall(int columns, int rows) {
  return {PictureMode::TooSmall, 0, kShortRows, columns, rows};
}

// Tries the exact half blocks first, then sixel if the terminal reported it, then scaled
// quadrants. Sextants are never chosen here, only on request.
PictureLayout automaticLayout(const TerminalSize& size, const TerminalCapabilities& caps) {
  if (const auto exact = fixedMode(PictureMode::HalfBlocks, kHalfBlockColumns, halfBlockRows, size))
    return *exact;
  if (caps.sixel)
    if (const auto sixel = sixelMode(size)) return *sixel;
  // Below the exact picture's width (or height): quadrants, the characters every font has.
  if (auto scaled = scaledQuadrants(size, kHalfBlockColumns - 1)) {
    // At this width the quadrants are not enlarged at all, so the layout is handed on as the
    // compact picture.
    if (scaled->columns == kCompactColumns) scaled->mode = PictureMode::Compact;
    return *scaled;
  }
  return tooSmall(kCompactColumns, compactRows(kShortRows));
}

// Words wrapped into lines of `width`; none when a word is wider or the lines are too many.
std::optional<std::vector<std::string>> wrapped(const std::string& text, int width, int lines) {
  // Greedy: each word joins the last line if it fits with its space, else starts a new one. Width
  // is counted in bytes, which equals cells only for ASCII text such as the messages below.
  std::vector<std::string> out;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (static_cast<int>(word.size()) > width) return std::nullopt;
    if (!out.empty() && static_cast<int>(out.back().size() + 1 + word.size()) <= width) {
      out.back() += ' ' + word;
    } else {
      out.push_back(word);
    }
  }
  if (static_cast<int>(out.size()) > lines) return std::nullopt;
  return out;
}

}  // namespace

// Negative counts become 0, and the cell size is derived only when both counts are positive, which
// also guards the divisions. A pixel size of 0 leaves the cell size unknown, to be filled in later
// through withCellSize.
TerminalSize terminalSizeOf(int columns, int rows, int width_px, int height_px) {
  TerminalSize size{std::max(columns, 0), std::max(rows, 0), 0, 0};
  if (size.columns > 0 && size.rows > 0)
    size = withCellSize(size, width_px / size.columns, height_px / size.rows);
  return size;
}

// The first plausible cell size stays: once one is known, later ones are ignored. Both dimensions
// are set together, never one alone.
TerminalSize withCellSize(TerminalSize size, int cell_width_px, int cell_height_px) {
  if (!cellSizeKnown(size) && plausibleCell(cell_width_px, cell_height_px)) {
    size.cell_width_px = cell_width_px;
    size.cell_height_px = cell_height_px;
  }
  return size;
}

// A forced mode that does not fit gives TooSmall with the size that mode needs at 24 rows, rather
// than falling back to another mode.
PictureLayout choosePictureLayout(const TerminalSize& size, const TerminalCapabilities& caps,
                                  PictureRequest request) {
  std::optional<PictureLayout> forced;
  switch (request) {
    case PictureRequest::Automatic:
      return automaticLayout(size, caps);
    case PictureRequest::HalfBlocks:
      forced = fixedMode(PictureMode::HalfBlocks, kHalfBlockColumns, halfBlockRows, size);
      return forced ? *forced : tooSmall(kHalfBlockColumns, halfBlockRows(kShortRows));
    case PictureRequest::Sextants:
      forced = fixedMode(PictureMode::Sextants, kSextantColumns, sextantRows, size);
      return forced ? *forced : tooSmall(kSextantColumns, sextantRows(kShortRows));
    case PictureRequest::Compact:
      forced = fixedMode(PictureMode::Compact, kCompactColumns, compactRows, size);
      return forced ? *forced : tooSmall(kCompactColumns, compactRows(kShortRows));
    case PictureRequest::Quadrants:
      // May grow to the full canvas width, whereas the automatic choice stops one column short of
      // the half blocks.
      forced = scaledQuadrants(size, kCanvasColumns);
      return forced ? *forced : tooSmall(kCompactColumns, compactRows(kShortRows));
    case PictureRequest::Sixel:
      // Asked for, it is drawn whatever the terminal answered; without a cell size to scale by,
      // the choice by size holds.
      if (!cellSizeKnown(size)) return automaticLayout(size, caps);
      forced = sixelMode(size);
      return forced ? *forced : tooSmall(kCompactColumns, compactRows(kShortRows));
  }
  return automaticLayout(size, caps);
}

CellArea canvasOf(const TerminalSize& size, const PictureLayout& layout) {
  const int columns = std::clamp(size.columns, 0, kCanvasColumns);
  const int rows = std::clamp(size.rows, 0, kCanvasRows);
  if (layout.mode == PictureMode::TooSmall) return {0, 0, columns, rows};
  // Centres the canvas; an odd cell left over goes to the right or the bottom.
  return {(size.columns - columns) / 2, (size.rows - rows) / 2, columns, rows};
}

std::vector<std::string> tooSmallMessage(const TerminalSize& size, const PictureLayout& layout) {
  const std::string needed = std::to_string(layout.columns) + " x " + std::to_string(layout.rows);
  const std::string now = std::to_string(size.columns) + " x " + std::to_string(size.rows);
  // The longest form that fits, so that the size needed is always read whole.
  const std::string forms[] = {
      "Quorva Roulette needs a terminal of at least " + needed + " (this one is " + now +
          "): a larger window or a smaller font will do. Ctrl+C ends the game.",
      "Quorva Roulette needs at least " + needed + " (this is " + now +
          "): enlarge the window or use a smaller font. Ctrl+C ends the game.",
      "Needs " + needed + ", is " + now + ". Larger window or smaller font. Ctrl+C ends.",
      "Needs " + needed + ". Ctrl+C ends.",
  };
  const int lines = std::min(size.rows, kCanvasRows);
  for (const std::string& form : forms)
    if (auto fitting = wrapped(form, std::min(size.columns, kCanvasColumns), lines))
      return *fitting;
  // Not even the shortest form fits, so the bare size is returned as one line, unwrapped and
  // possibly wider than the terminal.
  return {needed};
}
