// Writing a palette image as a PNG file: 8 bits an index, no row filters, one IDAT chunk, coded by
// the game's own zlib stream so that every build writes the same bytes.
#include "platform/headless/png_file.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/headless/zlib_stream.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColorTypePalette = 3;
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

}  // namespace

std::vector<std::uint8_t> encodePng(const IndexedImage& image) {
  std::vector<std::uint8_t> header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width));
  putBigEndian(header, static_cast<std::uint32_t>(image.height));
  // Bit depth, colour type, then the only compression, filter and interlace methods: 0.
  header.insert(header.end(), {kBitDepth, kColorTypePalette, 0, 0, 0});

  std::vector<std::uint8_t> palette;
  for (const Rgb& c : image.palette) palette.insert(palette.end(), {c.r, c.g, c.b});

  const auto width = static_cast<std::size_t>(image.width);
  std::vector<std::uint8_t> rows;
  rows.reserve((width + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(kNoFilter);
    const auto start =
        image.pixels.begin() + static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(y));
    rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(width));
  }

  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  putChunk(png, "IHDR", header);
  putChunk(png, "PLTE", palette);
  putChunk(png, "IDAT", zlibCompress(rows));
  putChunk(png, "IEND", {});
  return png;
}

void writePngFile(const std::filesystem::path& path, const IndexedImage& image) {
  const std::vector<std::uint8_t> bytes = encodePng(image);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}
