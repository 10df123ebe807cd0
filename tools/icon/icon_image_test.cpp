// The icon drawn from a wheel picture: the colour around the wheel is cut away, the same colour
// inside its rim is kept, and files that hold no picture are refused.
#include "icon_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kSide = 8;  // pixels
constexpr int kRowBytes = kSide / 4;
constexpr std::size_t kFileHeaderBytes = 7;
constexpr std::size_t kLengthOffset = 5;
constexpr std::uint8_t kFileType = 0xFD;

// A picture file of an 8 x 8 picture in colour 1 with a square rim of colour 2 from (2, 2) to
// (5, 5), colour 1 again inside it.
std::vector<std::uint8_t> ringPictureFile() {
  std::vector<std::uint8_t> record = {kSide * 2, 0, kSide, 0};
  for (int y = 0; y < kSide; ++y) {
    std::array<std::uint8_t, kRowBytes> bytes{};
    for (int x = 0; x < kSide; ++x) {
      const bool rim =
          (x >= 2 && x <= 5 && (y == 2 || y == 5)) || (y >= 2 && y <= 5 && (x == 2 || x == 5));
      const int color = rim ? 2 : 1;
      auto& byte = bytes[static_cast<std::size_t>(x / 4)];
      byte = static_cast<std::uint8_t>(byte | color << ((3 - x % 4) * 2));
    }
    for (const std::uint8_t byte : bytes) record.push_back(byte);
  }
  std::vector<std::uint8_t> file(kFileHeaderBytes + record.size(), 0);
  file[0] = kFileType;
  file[kLengthOffset] = static_cast<std::uint8_t>(record.size());
  std::copy(record.begin(), record.end(), file.begin() + kFileHeaderBytes);
  return file;
}

std::uint8_t alphaAt(const RgbaImage& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>((y * image.width + x) * 4 + 3)];
}

TEST(IconImage, CutsAwayTheSurroundingsAndKeepsTheInsideOfTheRim) {
  // Enlarged four times onto 32 x 32: picture pixel (x, y) covers icon pixels 4x..4x+3.
  const RgbaImage icon = iconFromPictureFile(ringPictureFile(), 32);
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  EXPECT_EQ(alphaAt(icon, 0, 0), 0);  // around the rim
  EXPECT_EQ(alphaAt(icon, 4 * 7, 4 * 4), 0);
  EXPECT_EQ(alphaAt(icon, 4 * 2, 4 * 3), 255);          // the rim
  EXPECT_EQ(alphaAt(icon, 4 * 3 + 1, 4 * 4 + 2), 255);  // inside it, the surroundings' colour
}

TEST(IconImage, RefusesFilesWithoutAWholePicture) {
  std::vector<std::uint8_t> file = ringPictureFile();
  const std::vector<std::uint8_t> header_only(file.begin(), file.begin() + 5);
  EXPECT_THROW(iconFromPictureFile(header_only, 32), std::runtime_error);
  file.pop_back();  // one byte short of the length its header gives
  EXPECT_THROW(iconFromPictureFile(file, 32), std::runtime_error);
  std::vector<std::uint8_t> empty_picture = {0xFD, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
  EXPECT_THROW(iconFromPictureFile(empty_picture, 32), std::runtime_error);
}

}  // namespace
