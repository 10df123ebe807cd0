// The packing of picture records and picture files, on small hand-made pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture_canvas.h"
#include "picture_writer.h"

namespace {

// The canvas starts away from (0, 0), so the test also shows that screen coordinates are turned
// into offsets from the picture's corner.
TEST(PictureRecord, PacksRowsOnNewBytesWithTheLeftmostPixelHighest) {
  // Five pixels across: every row takes two bytes, and the three unused pixel places stay 0.
  PictureCanvas canvas({10, 20, 14, 21}, 0);
  const std::vector<int> top = {1, 2, 3, 0, 3};
  const std::vector<int> bottom = {0, 0, 0, 1, 2};
  for (int i = 0; i < 5; ++i) {
    canvas.set(10 + i, 20, top[static_cast<std::size_t>(i)]);
    canvas.set(10 + i, 21, bottom[static_cast<std::size_t>(i)]);
  }
  const std::vector<std::uint8_t> expected = {
      10,         0,          2, 0,  // 10 bits wide, 2 rows
      0b01101100, 0b11000000,        // 1 2 3 0 | 3
      0b00000001, 0b10000000,        // 0 0 0 1 | 2
  };
  EXPECT_EQ(canvas.record(), expected);
  EXPECT_EQ(pictureRecordBytes(5, 2), expected.size());
}

// The three writes miss on the right, on the left and below. Unclipped, each would index outside
// the four stored pixels.
TEST(PictureRecord, SkipsPixelsOutsideThePicture) {
  PictureCanvas canvas({0, 0, 3, 0}, 2);
  canvas.set(4, 0, 1);
  canvas.set(-1, 0, 1);
  canvas.set(0, 1, 1);
  // Four pixels of colour 2 fill a single byte, 8 bits wide and 1 row high.
  EXPECT_EQ(canvas.record(), (std::vector<std::uint8_t>{8, 0, 1, 0, 0b10101010}));
  EXPECT_EQ(canvas.at(4, 0), -1);
}

TEST(PictureFile, HeaderCarriesTheTypeByteAndTheLittleEndianLength) {
  // The count is 0x1234 and each byte is 7. The two halves of the length differ, so swapped bytes
  // would be noticed.
  const std::vector<std::uint8_t> record(0x1234, 7);
  const std::vector<std::uint8_t> file = pictureFileBytes(record);
  // Stops the test here on a wrong size, as the lines below index into the file.
  ASSERT_EQ(file.size(), kPictureFileHeaderBytes + record.size());
  EXPECT_EQ(file[0], kPictureFileType);
  EXPECT_EQ(file[5], 0x34);
  EXPECT_EQ(file[6], 0x12);
  EXPECT_EQ(file[7], 7);
  // One byte more than a two-byte length can express.
  EXPECT_THROW(pictureFileBytes(std::vector<std::uint8_t>(0x10000)), std::runtime_error);
}

}  // namespace
