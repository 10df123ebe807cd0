// The screen's pixels scaled evenly into the picture area on the CPU: the same as enlarging them
// by whole factors with nearest neighbour (see evenScaling) and filtering that down to the area
// linearly, done in one pass, so that a software renderer only copies the result.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/kit/picture/window_geometry.h"

// Where one window pixel takes its colour along one axis: from source pixel `first`, blended
// towards `second` by `weight` 256ths (0: `first` alone).
struct AxisTap {
  int first = 0;
  int second = 0;
  int weight = 0;
  friend bool operator==(const AxisTap&, const AxisTap&) = default;
};

namespace even_scale {
inline constexpr int kWeightOne = 256;
}  // namespace even_scale

// The taps of the `area` window pixels along an axis of `source` pixels enlarged by `factor`:
// each window pixel's centre is sampled linearly in the enlarged row, whose pixels repeat the
// source's.
std::vector<AxisTap> evenAxisTaps(int source, int factor, int area);

class EvenScaler {
 public:
  // Scales `source` (`source_size` pixels, 0xAARRGGBB, row by row) to `area` pixels at `out`,
  // whose rows are `out_pitch` pixels apart.
  void scale(std::span<const std::uint32_t> source, PixelSize source_size, PixelSize area,
             std::uint32_t* out, int out_pitch);

 private:
  void prepare(PixelSize source_size, PixelSize area);

  PixelSize source_size_;
  PixelSize area_;
  std::vector<AxisTap> columns_;
  std::vector<AxisTap> rows_;
  std::vector<std::uint32_t> wide_rows_;  // each source row already scaled across
};
