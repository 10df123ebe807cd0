// Even scaling on the CPU: the taps along an axis, whole multiples as plain copies, and every
// source row carrying the same weight at the sizes a window takes.
#include "platform/kit/picture/even_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

std::ostream& operator<<(std::ostream& out, const AxisTap& t) {
  return out << t.first << "/" << t.second << "@" << t.weight;
}

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

TEST(EvenAxisTaps, SampleTheEnlargedRowAtEachWindowPixelsCentre) {
  // 200 rows enlarged 4 times (800) and filtered to 720: window row 3's centre lies 0.39 of the
  // way from enlarged row 3 (source 0) to 4 (source 1); row 4 lies inside source row 1.
  const std::vector<AxisTap> rows = evenAxisTaps(200, 4, 720);
  ASSERT_EQ(rows.size(), 720u);
  EXPECT_EQ(rows[0], (AxisTap{0, 0, 0}));
  EXPECT_EQ(rows[3], (AxisTap{0, 1, 100}));
  EXPECT_EQ(rows[4], (AxisTap{1, 1, 0}));
  EXPECT_EQ(rows[719], (AxisTap{199, 199, 0}));
  // An exact multiple: every window pixel is one source pixel.
  const std::vector<AxisTap> columns = evenAxisTaps(320, 3, 960);
  for (int x = 0; x < 960; ++x)
    EXPECT_EQ(columns[static_cast<std::size_t>(x)], (AxisTap{x / 3, x / 3, 0})) << x;
  // Smaller than the source (factor 1): still inside it, never past either end.
  for (const AxisTap& t : evenAxisTaps(320, 1, 100)) {
    EXPECT_GE(t.first, 0);
    EXPECT_LT(t.second, 320);
    EXPECT_LT(t.weight, even_scale::kWeightOne);
  }
  EXPECT_TRUE(evenAxisTaps(320, 3, 0).empty());
}

TEST(EvenScaler, WholeMultiplesCopyEveryPixelTheSameNumberOfTimes) {
  std::vector<std::uint32_t> source(8 * 5);
  for (std::size_t i = 0; i < source.size(); ++i)
    source[i] = kBlack | static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> out(24 * 20);
  EvenScaler scaler;
  scaler.scale(source, {8, 5}, {24, 20}, out.data(), 24);
  for (std::size_t y = 0; y < 20; ++y)
    for (std::size_t x = 0; x < 24; ++x) ASSERT_EQ(out[y * 24 + x], source[(y / 4) * 8 + x / 3]);
}

// The window rows' worth of white that a one-pixel white row at `line` carries, in one column.
double lineWeight(EvenScaler& scaler, PixelSize source, PixelSize area, int line) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(source.width * source.height), kBlack);
  std::fill_n(pixels.begin() + line * source.width, source.width, kWhite);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(area.width * area.height));
  scaler.scale(pixels, source, area, out.data(), area.width);
  constexpr double kFull = 255.0;
  double rows = 0;
  for (int y = 0; y < area.height; ++y)
    rows += (out[static_cast<std::size_t>(y * area.width + area.width / 2)] & 0xFF) / kFull;
  return rows;
}

TEST(EvenScaler, EveryOnePixelLineCarriesTheSameWeightAtAnySize) {
  const PixelSize screen{320, 200};
  const PixelSize areas[] = {{960, 720}, {1120, 840}, {760, 570}, {1440, 1080}, {400, 300}};
  EvenScaler scaler;
  for (const PixelSize area : areas) {
    SCOPED_TRACE(testing::Message() << area.width << " x " << area.height);
    const double exact = static_cast<double>(area.height) / screen.height;
    double lightest = exact;
    double heaviest = exact;
    for (int line = 1; line < screen.height - 1; ++line) {
      const double weight = lineWeight(scaler, screen, area, line);
      lightest = std::min(lightest, weight);
      heaviest = std::max(heaviest, weight);
    }
    EXPECT_LE((heaviest - lightest) / exact, 0.05) << lightest << " to " << heaviest;
  }
}

}  // namespace
