// Writing PNG files: 8 bits an index or a channel, no row filters, one IDAT chunk, coded by the
// game's own zlib stream so that every build writes the same bytes.
#include "platform/headless/png_file.h"

#include <array>
#include <string_view>

#include "platform/headless/zlib_stream.h"
#include "platform/kit/program/output_file.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColorTypePalette = 3;
constexpr std::uint8_t kColorTypeRgba = 6;
constexpr std::size_t kRgbaChannels = 4;
constexpr std::uint8_t kNoFilter = 0;

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> checked(type.begin(), type.end());
  checked.insert(checked.end(), data.begin(), data.end());
  out.insert(out.end(), checked.begin(), checked.end());
  putBigEndian(out, crc32(checked));
}

std::vector<std::uint8_t> header(int width, int height, std::uint8_t color_type) {
  std::vector<std::uint8_t> out;
  putBigEndian(out, static_cast<std::uint32_t>(width));
  putBigEndian(out, static_cast<std::uint32_t>(height));
  // Bit depth, colour type, then the only compression, filter and interlace methods: 0.
  out.insert(out.end(), {kBitDepth, color_type, 0, 0, 0});
  return out;
}

// Each row of `row_bytes` bytes behind its filter byte.
std::vector<std::uint8_t> unfilteredRows(std::span<const std::uint8_t> pixels,
                                         std::size_t row_bytes, int height) {
  std::vector<std::uint8_t> rows;
  rows.reserve((row_bytes + 1) * static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    rows.push_back(kNoFilter);
    const auto row = pixels.subspan(row_bytes * y, row_bytes);
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const IndexedImage& image) {
  std::vector<std::uint8_t> palette;
  for (const Rgb& c : image.palette) palette.insert(palette.end(), {c.r, c.g, c.b});
  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  putChunk(png, "IHDR", header(image.width, image.height, kColorTypePalette));
  putChunk(png, "PLTE", palette);
  putChunk(png, "IDAT",
           zlibCompress(
               unfilteredRows(image.pixels, static_cast<std::size_t>(image.width), image.height)));
  putChunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> encodeRgbaPng(int width, int height, std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  putChunk(png, "IHDR", header(width, height, kColorTypeRgba));
  putChunk(
      png, "IDAT",
      zlibCompress(unfilteredRows(rgba, static_cast<std::size_t>(width) * kRgbaChannels, height)));
  putChunk(png, "IEND", {});
  return png;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  writeOutputFile(path, bytes);
}

void writePngFile(const std::filesystem::path& path, const IndexedImage& image) {
  writeFile(path, encodePng(image));
}
