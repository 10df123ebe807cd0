// Which picture the terminal shows, chosen from its size in cells (and in pixels), from what it
// says it can draw and from what the player asked for; and where in the terminal it goes.
#pragma once

#include <string>
#include <vector>

enum class PictureMode { HalfBlocks, Sixel, Sextants, Quadrants, Compact, TooSmall };

// The picture the player asked for (`--picture`): the choice by size, or one mode forced.
enum class PictureRequest { Automatic, HalfBlocks, Sixel, Sextants, Quadrants, Compact };

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  // The size of one character cell in pixels, when the terminal tells it (0 when not).
  int cell_width_px = 0;
  int cell_height_px = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

struct TerminalCapabilities {
  bool sixel = false;  // its primary device attributes include 4
};

// A rectangle of terminal cells, column and row from 0.
struct CellArea {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
  friend bool operator==(const CellArea&, const CellArea&) = default;
};

struct PictureLayout {
  PictureMode mode = PictureMode::TooSmall;
  int sixel_scale = 0;  // pixels of the terminal per pixel of the screen, sixel mode only
  // How many of the screen's 25 text rows are shown: all, or 24 when one that holds nothing is
  // left out so that the picture fits.
  int shown_rows = 0;
  // The picture's size in cells (in sixel mode, the cells its pixels cover); for TooSmall, the
  // size that the mode needs.
  int columns = 0;
  int rows = 0;
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

namespace picture_limits {
inline constexpr int kScreenRows = 25;              // text rows of the screen
inline constexpr int kShortRows = kScreenRows - 1;  // one that holds nothing left out
inline constexpr int kRowPixels = 8;
// Half blocks: one cell holds 1 x 2 pixels of the 320 x 200 screen (96 rows for 24 text rows).
inline constexpr int kHalfBlockColumns = 320;
// Sextants: one cell holds 2 x 3 pixels.
inline constexpr int kSextantColumns = 160;
// Compact: two cells per graphics cell across, one down; the text screen one cell per cell.
inline constexpr int kCompactColumns = 80;
// Departure: the largest picture any mode draws: a larger terminal is drawn as one of this size,
// centred.
inline constexpr int kCanvasColumns = kHalfBlockColumns;
inline constexpr int kCanvasRows = kScreenRows * kRowPixels / 2;
// No screen has character cells larger than these, and no font smaller: any other size told is
// taken as unknown.
inline constexpr int kMinCellWidthPx = 4;
inline constexpr int kMinCellHeightPx = 6;
inline constexpr int kMaxCellWidthPx = 256;
inline constexpr int kMaxCellHeightPx = 512;
// Sixel pictures at most 3840 pixels across, as wide as the widest common screens.
inline constexpr int kMaxSixelScale = 12;
}  // namespace picture_limits

// The terminal's size as its window size tells it: a cell size beyond what a screen has (or a
// pixel size that is not whole cells of one) is taken as unknown.
TerminalSize terminalSizeOf(int columns, int rows, int width_px, int height_px);
// `size` with the cell size the terminal answered, when the window size did not tell it and
// the answer is one a screen can have.
TerminalSize withCellSize(TerminalSize size, int cell_width_px, int cell_height_px);

// Departure: the terminal's own picture modes, centred, one text row shorter when need be.
// Automatic: the exact pictures first (half blocks, then sixel at the largest whole scale that
// fits), then quadrants scaled to the terminal, then the compact mode; below 80 x 24 nothing
// fits. A forced mode is drawn when it fits (sixel also needs a cell size), else TooSmall with
// its size. Each mode shows all 25 text rows when they fit, else 24.
PictureLayout choosePictureLayout(const TerminalSize& size, const TerminalCapabilities& caps,
                                  PictureRequest request = PictureRequest::Automatic);

// The part of the terminal the host draws: all of it up to the largest picture, centred in a
// larger terminal (a too-small terminal from its top left).
CellArea canvasOf(const TerminalSize& size, const PictureLayout& layout);

// The lines shown when the terminal is too small: the size needed, the size now, what helps and
// how to end the game, in the longest of its forms that fits the terminal (words wrapped).
std::vector<std::string> tooSmallMessage(const TerminalSize& size, const PictureLayout& layout);
