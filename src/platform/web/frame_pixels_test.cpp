// The canvas picture: the screen's colours, its size in each mode, blinking text only in the
// visible phase, and the cursor left to the page.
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

TEST(FramePixels, TheCursorIsLeftToThePage) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setColorScheme(1, 1);
  screen.fillBox(0, 0, 319, 199, 2);
  screen.setLineCursor(CellPosition{2, 3});
  std::vector<std::uint8_t> rgba;
  const FrameSize shown = framePixels(screen, true, rgba);
  ASSERT_EQ(shown.width, 320);
  ASSERT_EQ(shown.height, 200);
  ASSERT_EQ(rgba.size(), 320U * 200U * 4U);
  const Rgb fill = graphicsColor(2, 1, 1);
  EXPECT_EQ(pixelAt(rgba, 320, 16, 8), fill);  // the cursor cell's corners
  EXPECT_EQ(pixelAt(rgba, 320, 23, 15), fill);
}

TEST(FramePixels, BlinkingTextShowsOnlyInTheVisiblePhase) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextColor(31, 1);  // bright white on blue, blinking
  screen.setTextPosition(25, 80);
  screen.printText("#", false);
  std::vector<std::uint8_t> rgba;
  const FrameSize shown = framePixels(screen, true, rgba);
  EXPECT_EQ(shown.width, 640);
  EXPECT_EQ(shown.height, 200);
  bool glyph_shown = false;
  for (int y = 192; y < 200; ++y)
    for (int x = 632; x < 640; ++x) glyph_shown |= pixelAt(rgba, 640, x, y) == textColor(15);
  EXPECT_TRUE(glyph_shown);
  framePixels(screen, false, rgba);
  for (int y = 192; y < 200; ++y)
    for (int x = 632; x < 640; ++x) EXPECT_EQ(pixelAt(rgba, 640, x, y), textColor(1));
}

}  // namespace
