// The 4:3 picture area in windows of every shape, the first window size, and cell rectangles.
#include "platform/kit/picture/window_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
  return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}
std::ostream& operator<<(std::ostream& out, const PixelSize& s) {
  return out << s.width << "x" << s.height;
}
std::ostream& operator<<(std::ostream& out, const EvenScaling& s) {
  return out << s.factor_x << "," << s.factor_y << " to " << s.intermediate;
}

namespace {

struct AreaCase {
  PixelSize window;
  PixelRect area;
};

TEST(PictureArea, IsTheLargestCentredFourByThreeRectangle) {
  const AreaCase cases[] = {
      {{960, 720}, {0, 0, 960, 720}},        // exactly 4:3: no borders
      {{1920, 1080}, {240, 0, 1440, 1080}},  // wide: borders left and right
      {{800, 1000}, {0, 200, 800, 600}},     // tall: borders above and below
      {{321, 240}, {0, 0, 320, 240}},        // one odd column: rounds down, no gap at the left
      {{1001, 600}, {100, 0, 800, 600}},     // odd border splits with the extra pixel on the right
      {{3, 2}, {0, 0, 2, 2}},                // tiny: 4:3 to the pixel is impossible, stays inside
      {{0, 0}, {0, 0, 0, 0}},                // minimised
      {{-5, 100}, {0, 0, 0, 0}},             // nonsense sizes give nothing to draw
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
    const PixelRect area = pictureArea(c.window);
    EXPECT_EQ(area, c.area);
    if (area.width > 0) {
      EXPECT_LE(area.x + area.width, c.window.width);
      EXPECT_LE(area.y + area.height, c.window.height);
    }
  }
}

TEST(EvenScaling, WholeFactorsThatJustCoverTheArea) {
  const struct {
    const char* what;
    PixelSize source;
    PixelSize area;
    EvenScaling scaling;
  } cases[] = {
      {"default window: 3 across exactly, 3.6 down", {320, 200}, {960, 720}, {3, 4, {960, 800}}},
      {"text mode in the default window", {640, 200}, {960, 720}, {2, 4, {1280, 800}}},
      {"exact multiples: the linear step is one to one",
       {320, 200},
       {1280, 800},
       {4, 4, {1280, 800}}},
      {"just above a multiple rounds up", {320, 200}, {961, 601}, {4, 4, {1280, 800}}},
      {"full HD picture area", {320, 200}, {1440, 1080}, {5, 6, {1600, 1200}}},
      {"smaller than the source: no enlargement", {320, 200}, {240, 180}, {1, 1, {320, 200}}},
      {"minimised window", {320, 200}, {0, 0}, {1, 1, {320, 200}}},
      {"no picture", {0, 200}, {960, 720}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EvenScaling scaling = evenScaling(c.source, c.area);
    EXPECT_EQ(scaling, c.scaling);
    // Never below the area (the filter only shrinks) and never a whole step above it.
    if (scaling.intermediate.width > 0 && c.area.width > c.source.width) {
      EXPECT_GE(scaling.intermediate.width, c.area.width);
      EXPECT_LT(scaling.intermediate.width - c.source.width, c.area.width);
      EXPECT_GE(scaling.intermediate.height, c.area.height);
      EXPECT_LT(scaling.intermediate.height - c.source.height, c.area.height);
    }
  }
}

TEST(InitialWindowSize, PrefersThreeTimesTheScreenAndShrinksToFitTheDesktop) {
  const struct {
    PixelSize desktop;
    PixelSize window;
  } cases[] = {
      {{1920, 1080}, {960, 720}}, {{1280, 800}, {960, 720}},  // 90 % of 800 is exactly 720
      {{1024, 768}, {921, 690}},  // too low for 720: the largest 4:3 in 921 x 691
      {{800, 600}, {720, 540}},   {{200, 100}, {320, 240}},  // never smaller than a usable window
      {{0, 0}, {960, 720}},                                  // unknown desktop: the preferred size
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.desktop.width << " x " << c.desktop.height);
    EXPECT_EQ(initialWindowSize(c.desktop), c.window);
  }
}

}  // namespace
