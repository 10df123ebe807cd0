// The ICO layout: a 6-byte header, a 16-byte entry per image, then each image as a BMP info
// header, its pixels bottom row first in blue, green, red, alpha order, and a 1-bit mask.
#include "ico_file.h"

#include <stdexcept>

namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint16_t kBitsPerPixel = 32;
constexpr int kLargestSide = 256;  // written as 0 in the entry's one-byte size fields
constexpr int kMaskRowAlignBits = 32;
constexpr int kBitsPerByte = 8;
constexpr int kChannels = 4;
// Compression, image size, resolution across and down, colours used and important: all 0.
constexpr int kZeroInfoFields = 6;

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

std::uint32_t maskBytes(int side) {
  const int row_bits = (side + kMaskRowAlignBits - 1) / kMaskRowAlignBits * kMaskRowAlignBits;
  return static_cast<std::uint32_t>(row_bits / kBitsPerByte * side);
}

std::uint32_t imageBytes(int side) {
  const auto pixels = static_cast<std::uint32_t>(side * side * kChannels);
  return kInfoHeaderBytes + pixels + maskBytes(side);
}

}  // namespace

std::vector<std::uint8_t> encodeIco(std::span<const RgbaImage> images) {
  for (const RgbaImage& image : images) {
    if (image.width != image.height || image.width < 1 || image.width > kLargestSide ||
        image.pixels.size() != static_cast<std::size_t>(image.width * image.height * kChannels))
      throw std::invalid_argument("an icon image must be square, 1 to 256 pixels a side");
  }
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, kIconType);
  put16(out, static_cast<std::uint32_t>(images.size()));
  auto offset = static_cast<std::uint32_t>(kHeaderBytes + kEntryBytes * images.size());
  for (const RgbaImage& image : images) {
    const auto side_byte = static_cast<std::uint8_t>(image.width == kLargestSide ? 0 : image.width);
    out.push_back(side_byte);
    out.push_back(side_byte);
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);  // colour planes
    put16(out, kBitsPerPixel);
    put32(out, imageBytes(image.width));
    put32(out, offset);
    offset += imageBytes(image.width);
  }
  for (const RgbaImage& image : images) {
    const int side = image.width;
    put32(out, kInfoHeaderBytes);
    put32(out, static_cast<std::uint32_t>(side));
    put32(out, static_cast<std::uint32_t>(side * 2));  // the colours and the mask, stacked
    put16(out, 1);
    put16(out, kBitsPerPixel);
    for (int field = 0; field < kZeroInfoFields; ++field) put32(out, 0);
    for (int y = side - 1; y >= 0; --y) {
      for (int x = 0; x < side; ++x) {
        const auto at = static_cast<std::size_t>((y * side + x) * kChannels);
        out.push_back(image.pixels[at + 2]);
        out.push_back(image.pixels[at + 1]);
        out.push_back(image.pixels[at]);
        out.push_back(image.pixels[at + 3]);
      }
    }
    out.insert(out.end(), maskBytes(side), 0);  // all clear: the alpha channel decides
  }
  return out;
}
