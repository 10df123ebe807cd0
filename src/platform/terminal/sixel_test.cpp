// Sixel images of parts of the screen.
#include "platform/terminal/sixel.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

RgbImage image(int width, int height, Rgb fill) {
  return RgbImage{width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), fill)};
}

TEST(Sixel, BandsColoursAndRuns) {
  RgbImage picture = image(8, 7, kBlack);
  picture.pixels[0] = kRed;          // (0, 0)
  picture.pixels[8 * 6 + 7] = kRed;  // (7, 6): in the second band
  const std::string sixel = encodeSixel(picture, 1, {0, 0, 8, 7});
  EXPECT_EQ(sixel,
            "\x1bP0;1;0q\"1;1;8;7#0;2;100;0;0#1;2;0;0;0"
            "#0@"      // first band, red: bit 0 of the first column, nothing after
            "$#1}!7~"  // black: the first column without its top pixel, then seven full
            "-#0!7?@"  // second band (one row): red in the last column
            "$#1!7@"   // black in the first seven
            "\x1b\\");
}

TEST(Sixel, ScaledAreaStartingInsideAPixel) {
  RgbImage picture = image(2, 1, kBlack);
  picture.pixels[1] = kRed;
  // Scale 3: the picture is 6 x 3; the area x 2..4 takes one third of the left pixel and two of
  // the right one.
  EXPECT_EQ(encodeSixel(picture, 3, {2, 0, 3, 3}),
            "\x1bP0;1;0q\"1;1;3;3#0;2;0;0;0#1;2;100;0;0#0F$#1?FF\x1b\\");
}

TEST(Sixel, ChangedAreaIsTheSmallestRectangle) {
  const RgbImage before = image(10, 10, kBlack);
  RgbImage after = before;
  EXPECT_FALSE(changedArea(before, after));
  after.pixels[3 * 10 + 2] = kRed;
  after.pixels[5 * 10 + 7] = kRed;
  EXPECT_EQ(changedArea(before, after), (PixelArea{2, 3, 6, 3}));
}

TEST(Sixel, AreaWidenedToWholeCells) {
  const struct {
    PixelArea changed;
    int scale, cell_width, cell_height;
    CellAlignedArea aligned;
  } cases[] = {
      // One text cell at scale 2 in cells of 10 x 20: x 16..31 -> cells 1..3, y 16..31 -> 0..1.
      {{8, 8, 8, 8}, 2, 10, 20, {{10, 0, 30, 40}, 1, 0}},
      // The whole screen fits exactly in cells of 8 x 16 at scale 2.
      {{0, 0, 320, 200}, 2, 8, 16, {{0, 0, 640, 400}, 0, 0}},
      // The last cells are cut at the picture's edge.
      {{319, 199, 1, 1}, 1, 9, 18, {{315, 198, 5, 2}, 35, 11}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(alignToCells(c.changed, c.scale, c.cell_width, c.cell_height, 320, 200), c.aligned);
}

}  // namespace
