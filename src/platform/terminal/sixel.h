// The screen as sixel graphics, at a whole scale, a rectangle at a time, so that a change sends
// only the character cells it touches.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/cell_encoders.h"

struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The sixel image of `area`, given in pixels of `image` scaled up `scale` times (so it may start
// and end inside a screen pixel): one DCS string with the colours it uses.
std::string encodeSixel(const RgbImage& image, int scale, const PixelArea& area);

// The pixels where two images of one size differ, as the smallest rectangle holding them.
std::optional<PixelArea> changedArea(const RgbImage& before, const RgbImage& after);

// `changed` (screen pixels) scaled up and widened to whole character cells of the given size in
// pixels, within the scaled picture. Column and row of the first cell go to `cell_column`/`_row`.
struct CellAlignedArea {
  PixelArea scaled;
  int cell_column = 0;
  int cell_row = 0;
  friend bool operator==(const CellAlignedArea&, const CellAlignedArea&) = default;
};
CellAlignedArea alignToCells(const PixelArea& changed, int scale, int cell_width_px,
                             int cell_height_px, int picture_width, int picture_height);
