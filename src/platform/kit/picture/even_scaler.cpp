// The taps along each axis and the two-pass blend: across each source row once, then between the
// two rows each window row lies between.
#include "platform/kit/picture/even_scaler.h"

#include <algorithm>
#include <cstring>

namespace {

using even_scale::kWeightOne;

// Blends two 0xAARRGGBB colours channel by channel, two channels at a time.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  // Taking alternate channels leaves eight free bits above each, so a weighted sum of at most 255
  // * 256 = 65280 cannot spill into its neighbour.
  constexpr std::uint32_t kEvenChannels = 0x00FF00FFu;
  constexpr int kChannelBits = 8;
  const auto w = static_cast<std::uint32_t>(weight);
  // The two weights add up to 256, so blending a colour with itself returns it unchanged.
  const std::uint32_t keep = kWeightOne - w;
  const std::uint32_t low =
      (((a & kEvenChannels) * keep + (b & kEvenChannels) * w) >> kChannelBits) & kEvenChannels;
  const std::uint32_t high =
      ((((a >> kChannelBits) & kEvenChannels) * keep + ((b >> kChannelBits) & kEvenChannels) * w) >>
       kChannelBits) &
      kEvenChannels;
  return low | (high << kChannelBits);
}

}  // namespace

// Works in whole numbers only. Source 2, factor 2 and area 3 give the taps {0, 0, 0}, {0, 1, 128}
// and {1, 1, 0}: the middle pixel has numerator 9 over 6, so it lies halfway between enlarged
// pixels 1 and 2, which belong to different source pixels.
std::vector<AxisTap> evenAxisTaps(int source, int factor, int area) {
  std::vector<AxisTap> taps;
  if (source <= 0 || factor <= 0 || area <= 0) return taps;
  taps.reserve(static_cast<std::size_t>(area));
  const std::int64_t enlarged = static_cast<std::int64_t>(source) * factor;
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(area);
  for (int o = 0; o < area; ++o) {
    // The centre of window pixel o in enlarged pixels, less half a pixel: (2o + 1) * E / 2A - 1/2.
    const std::int64_t numerator = (2 * static_cast<std::int64_t>(o) + 1) * enlarged - area;
    // Rounds down even below zero, where C++ division would round towards zero. With source 1,
    // factor 1 and area 3, the first numerator is -2 over 6, giving whole -1 and part 4.
    const std::int64_t whole =
        numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator);
    const std::int64_t part = numerator - whole * denominator;  // 0 <= part < denominator
    const auto at = [&](std::int64_t i) {
      // Clamping repeats the edge pixel for samples beyond either end.
      return static_cast<int>(std::clamp<std::int64_t>(i, 0, enlarged - 1) / factor);
    };
    AxisTap tap{at(whole), at(whole + 1), 0};
    const auto weight = static_cast<int>((part * kWeightOne + denominator / 2) / denominator);
    // Rounding can lift the weight to 256, which is the second pixel alone. Moving first there
    // keeps stored weights within 0..255 and lets scale skip the blend.
    if (tap.first != tap.second && weight >= kWeightOne) tap.first = tap.second;
    if (tap.first != tap.second) tap.weight = weight;
    if (tap.weight == 0) tap.second = tap.first;
    taps.push_back(tap);
  }
  return taps;
}

void EvenScaler::prepare(PixelSize source_size, PixelSize area) {
  // The taps depend only on the two sizes, so they are kept from frame to frame until one changes.
  if (source_size == source_size_ && area == area_) return;
  const EvenScaling scaling = evenScaling(source_size, area);
  columns_ = evenAxisTaps(source_size.width, scaling.factor_x, area.width);
  rows_ = evenAxisTaps(source_size.height, scaling.factor_y, area.height);
  wide_rows_.assign(static_cast<std::size_t>(source_size.height) *
                        static_cast<std::size_t>(std::max(area.width, 0)),
                    0);
  source_size_ = source_size;
  area_ = area;
}

void EvenScaler::scale(std::span<const std::uint32_t> source, PixelSize source_size, PixelSize area,
                       std::uint32_t* out, int out_pitch) {
  if (area.width <= 0 || area.height <= 0 || source_size.width <= 0 || source_size.height <= 0)
    return;
  // A source shorter than its stated size would be read past its end; as with an empty size, out
  // is left untouched.
  if (source.size() <
      static_cast<std::size_t>(source_size.width) * static_cast<std::size_t>(source_size.height))
    return;
  prepare(source_size, area);
  const auto width = static_cast<std::size_t>(area.width);
  // Widening each source row once saves work when several window rows draw on the same one.
  for (std::size_t y = 0; y < static_cast<std::size_t>(source_size.height); ++y) {
    const std::uint32_t* row = source.data() + y * static_cast<std::size_t>(source_size.width);
    std::uint32_t* wide = wide_rows_.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      const AxisTap& tap = columns_[x];
      wide[x] =
          tap.weight == 0 ? row[tap.first] : blend(row[tap.first], row[tap.second], tap.weight);
    }
  }
  for (std::size_t y = 0; y < static_cast<std::size_t>(area.height); ++y) {
    const AxisTap& tap = rows_[y];
    const std::uint32_t* upper = wide_rows_.data() + static_cast<std::size_t>(tap.first) * width;
    std::uint32_t* target = out + y * static_cast<std::size_t>(out_pitch);
    // An unblended row is copied whole. The pitch counts pixels, while memcpy needs bytes.
    if (tap.weight == 0) {
      std::memcpy(target, upper, width * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* lower = wide_rows_.data() + static_cast<std::size_t>(tap.second) * width;
    for (std::size_t x = 0; x < width; ++x) target[x] = blend(upper[x], lower[x], tap.weight);
  }
}
