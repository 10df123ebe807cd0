// Which picture the terminal shows, chosen from its size in cells (and in pixels) and from what
// it says it can draw.
#pragma once

#include <string>

enum class PictureMode { HalfBlocks, Sixel, Sextants, Compact, TooSmall };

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

struct PictureLayout {
  PictureMode mode = PictureMode::TooSmall;
  int sixel_scale = 0;  // pixels of the terminal per pixel of the screen, sixel mode only
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

namespace picture_limits {
// Half blocks: one cell holds 1 x 2 pixels of the 320 x 200 screen.
inline constexpr int kHalfBlockColumns = 320;
inline constexpr int kHalfBlockRows = 100;
// Sextants: one cell holds 2 x 3 pixels; 200 rows need 67 cells, the last one a third empty.
inline constexpr int kSextantColumns = 160;
inline constexpr int kSextantRows = 67;
// One cell per text cell: the 40 x 25 graphics grid, and the 80 x 25 text screen.
inline constexpr int kCompactColumns = 80;
inline constexpr int kCompactRows = 25;
}  // namespace picture_limits

// The exact pictures first (half blocks, then sixel at the largest whole scale that fits), then
// the mosaic of sextants, then the compact mode; below 80 x 25 nothing fits.
PictureLayout choosePictureLayout(const TerminalSize& size, const TerminalCapabilities& caps);

// The one line shown when the terminal is too small, naming the size needed: the longest of its
// forms that fits the terminal's width.
std::string tooSmallMessage(const TerminalSize& size);
