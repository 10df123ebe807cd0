// The icon file's layout: the directory names each image's size and place, the pixels are stored
// bottom row first in BGRA, and an image that is not square or too large is refused.
#include "ico_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A side x side image whose top left pixel is (1, 2, 3, 4) and every other pixel is 0.
RgbaImage marked(int side) {
  RgbaImage image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4))};
  image.pixels[0] = 1;
  image.pixels[1] = 2;
  image.pixels[2] = 3;
  image.pixels[3] = 4;
  return image;
}

TEST(IcoFile, DirectoryAndPixelsOfEachSize) {
  const std::vector<RgbaImage> images = {marked(16), marked(256)};
  const std::vector<std::uint8_t> ico = encodeIco(images);
  ASSERT_GE(ico.size(), 6u + 32u);
  EXPECT_EQ(ico[2], 1);  // an icon, not a cursor
  EXPECT_EQ(ico[4], 2);  // two images
  EXPECT_EQ(ico[6], 16);
  EXPECT_EQ(ico[6 + 16], 0);  // 256 is written as 0
  const std::uint32_t first_bytes = le32(ico, 6 + 8);
  const std::uint32_t first_at = le32(ico, 6 + 12);
  const std::uint32_t second_at = le32(ico, 6 + 16 + 12);
  EXPECT_EQ(first_at, 6u + 32u);
  // 40-byte header, 16 x 16 x 4 bytes of colour, 16 rows of 4 mask bytes.
  EXPECT_EQ(first_bytes, 40u + 1024u + 64u);
  EXPECT_EQ(second_at, first_at + first_bytes);
  EXPECT_EQ(ico.size(), second_at + 40u + 256u * 256u * 4u + 256u * 32u);
  EXPECT_EQ(le32(ico, first_at + 8), 32u);  // height doubled for the mask
  // The top left pixel is in the last stored row, its channels as blue, green, red, alpha.
  const std::size_t top_left = first_at + 40 + 15 * 16 * 4;
  EXPECT_EQ(std::vector<std::uint8_t>(ico.begin() + static_cast<std::ptrdiff_t>(top_left),
                                      ico.begin() + static_cast<std::ptrdiff_t>(top_left + 4)),
            (std::vector<std::uint8_t>{3, 2, 1, 4}));
}

TEST(IcoFile, RefusesImagesThatAreNotSquareOrTooLarge) {
  for (const RgbaImage& image :
       {RgbaImage{4, 8, std::vector<std::uint8_t>(4 * 8 * 4)}, marked(257), RgbaImage{}}) {
    const std::vector<RgbaImage> one = {image};
    EXPECT_THROW(encodeIco(one), std::invalid_argument) << image.width << " x " << image.height;
  }
}

}  // namespace
