// The 4:3 picture area in windows of every shape, the first window size, and cell rectangles.
#include "platform/kit/window_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
  return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}
std::ostream& operator<<(std::ostream& out, const PixelSize& s) {
  return out << s.width << "x" << s.height;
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

TEST(CellRect, CellsTileTheAreaWithoutGapsOrOverlaps) {
  const PixelRect area{240, 0, 1440, 1080};  // 36 pixels a 40-column cell, 43.2 a row
  EXPECT_EQ(cellRect(area, 40, 25, 1, 1), (PixelRect{240, 0, 36, 43}));
  EXPECT_EQ(cellRect(area, 40, 25, 25, 40), (PixelRect{1644, 1036, 36, 44}));
  EXPECT_EQ(cellRect(area, 80, 25, 1, 80), (PixelRect{1662, 0, 18, 43}));
  for (int column = 1; column < 40; ++column) {
    const PixelRect left = cellRect(area, 40, 25, 12, column);
    const PixelRect right = cellRect(area, 40, 25, 12, column + 1);
    EXPECT_EQ(left.x + left.width, right.x) << "column " << column;
  }
  for (int row = 1; row < 25; ++row) {
    const PixelRect upper = cellRect(area, 40, 25, row, 7);
    const PixelRect lower = cellRect(area, 40, 25, row + 1, 7);
    EXPECT_EQ(upper.y + upper.height, lower.y) << "row " << row;
  }
}

}  // namespace
