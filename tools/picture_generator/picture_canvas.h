// A picture being drawn in screen coordinates, and its encoding as a picture record: the width in
// bits and the height as little-endian words, then rows of two-bit pixels, each row on new bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "table/table_layout.h"

class PictureCanvas {
 public:
  // A picture covering `area` of the screen, every pixel of colour `fill`.
  PictureCanvas(PixelRect area, int fill);

  const PixelRect& area() const { return area_; }
  int widthPixels() const { return area_.right - area_.left + 1; }
  int heightPixels() const { return area_.bottom - area_.top + 1; }

  // Screen coordinates; pixels outside the picture are skipped (set) or read as -1 (at).
  void set(int x, int y, int color);
  int at(int x, int y) const;
  void fill(const PixelRect& rect, int color);
  void outline(const PixelRect& rect, int color);

  std::vector<std::uint8_t> record() const;

 private:
  PixelRect area_;
  std::vector<std::uint8_t> pixels_;
};

// The size in bytes of a record of `width_px` x `height_px` pixels.
std::size_t pictureRecordBytes(int width_px, int height_px);
