// Writing the game's three picture files.
#include "picture_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "board_picture.h"
#include "game/game_state.h"
#include "table/table_layout.h"
#include "wheel_picture.h"

namespace {

// The length takes bytes 5 and 6, the last two of the header, so the data follows it directly.
constexpr std::size_t kLengthOffset = 5;
constexpr unsigned kLowByteMask = 0xFF;
constexpr unsigned kBitsPerByte = 8;
constexpr std::size_t kLargestLength = 0xFFFF;

// The size is checked before the file is opened, so a picture that is too large leaves any earlier
// file as it was.
void writeChecked(const std::filesystem::path& path, const PictureCanvas& canvas,
                  std::size_t buffer_bytes) {
  const std::vector<std::uint8_t> record = canvas.record();
  // A picture the game's buffer cannot hold would be refused at start-up: fail here instead.
  if (record.size() > buffer_bytes)
    throw std::runtime_error(path.string() + ": picture of " + std::to_string(record.size()) +
                             " bytes exceeds its " + std::to_string(buffer_bytes) + "-byte buffer");
  writePictureFile(path, record);
}

}  // namespace

// Throws when the record exceeds 0xFFFF bytes, since the length field would otherwise wrap:
// 0x10000 would be written as 0.
std::vector<std::uint8_t> pictureFileBytes(std::span<const std::uint8_t> record) {
  if (record.size() > kLargestLength)
    throw std::runtime_error("picture record too long for a picture file");
  const auto length = static_cast<unsigned>(record.size());
  // Sized once and filled in place: growing it by insert trips a false bounds warning at -O2.
  std::vector<std::uint8_t> out(kPictureFileHeaderBytes + record.size(), 0);
  // Bytes 1 to 4 are not set and keep the zeros the vector was made with.
  out[0] = kPictureFileType;
  // Low byte first: a record of 0x1234 bytes puts 0x34 at 5 and 0x12 at 6.
  out[kLengthOffset] = static_cast<std::uint8_t>(length & kLowByteMask);
  out[kLengthOffset + 1] = static_cast<std::uint8_t>((length >> kBitsPerByte) & kLowByteMask);
  std::copy(record.begin(), record.end(), out.begin() + kPictureFileHeaderBytes);
  return out;
}

void writePictureFile(const std::filesystem::path& path, std::span<const std::uint8_t> record) {
  // Built before the file is opened, because opening truncates: a record that is too long throws
  // while the old file is still whole.
  const std::vector<std::uint8_t> bytes = pictureFileBytes(record);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a failure at that point is seen only if the stream is
  // tested afterwards. A failed open or write is still set in the stream and caught by the same
  // test.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Works one file at a time: if a later picture throws, those already written stay. The directory
// must exist, as it is not created here.
void writeGamePictures(const std::filesystem::path& directory) {
  writeChecked(directory / table_layout::kBoardFileName, drawBoardPicture(), kBoardImageBytes);
  writeChecked(directory / table_layout::kWheelAtRestFileName,
               wheel_picture::drawWheelFrame(wheel_picture::kAtRestTurnPockets), kWheelImageBytes);
  writeChecked(directory / table_layout::kWheelTurnedFileName,
               wheel_picture::drawWheelFrame(wheel_picture::kTurnedTurnPockets), kWheelImageBytes);
}
