// The canvas picture: the screen's colours, its size in each mode, and the line entry's cursor
// drawn over its cell only in the visible phase of the blink.
#include "platform/web/frame_pixels.h"

#include <gtest/gtest.h>

#include "platform/screen_colors.h"

namespace {

Rgb pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)) *
                  4;
  EXPECT_EQ(rgba[at + 3], 255) << "opaque at " << x << ", " << y;
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

TEST(FramePixels, TheCursorCellShowsOnlyInTheVisiblePhase) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setColorScheme(1, 1);
  screen.fillBox(0, 0, 319, 199, 2);
  screen.setLineCursor(CellPosition{2, 3});
  const Rgb fill = graphicsColor(2, 1, 1);
  const Rgb cursor = graphicsColor(ScreenServices::kGlyphColor, 1, 1);
  std::vector<std::uint8_t> rgba;

  const FrameSize shown = framePixels(screen, true, rgba);
  ASSERT_EQ(shown.width, 320);
  ASSERT_EQ(shown.height, 200);
  ASSERT_EQ(rgba.size(), 320U * 200U * 4U);
  EXPECT_EQ(pixelAt(rgba, 320, 16, 8), cursor);  // the cell's corners
  EXPECT_EQ(pixelAt(rgba, 320, 23, 15), cursor);
  EXPECT_EQ(pixelAt(rgba, 320, 24, 8), fill);  // its neighbours
  EXPECT_EQ(pixelAt(rgba, 320, 16, 16), fill);
  EXPECT_EQ(pixelAt(rgba, 320, 15, 15), fill);

  framePixels(screen, false, rgba);
  EXPECT_EQ(pixelAt(rgba, 320, 16, 8), fill);
  EXPECT_EQ(pixelAt(rgba, 320, 23, 15), fill);
}

TEST(FramePixels, TheTextScreenIsEightyCellsWide) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setLineCursor(CellPosition{25, 80});
  std::vector<std::uint8_t> rgba;
  const FrameSize shown = framePixels(screen, true, rgba);
  EXPECT_EQ(shown.width, 640);
  EXPECT_EQ(shown.height, 200);
  EXPECT_EQ(pixelAt(rgba, 640, 639, 199), textColor(7));
  EXPECT_EQ(pixelAt(rgba, 640, 632, 192), textColor(7));
  EXPECT_EQ(pixelAt(rgba, 640, 631, 199), textColor(0));
}

}  // namespace
