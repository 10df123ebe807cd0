// The game's own zlib stream and PNG files, read back by a small inflater written from the deflate
// format: every input must come back exactly, and the checksums must be the standard ones.
#include "platform/headless/zlib_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/headless/png_file.h"

namespace {

// Checks the compressor and the PNG encoder by decoding what they produce. inflateFixed reads
// symbols through a BitReader, rebuilds the bytes and compares the trailer with adler32, the same
// function the compressor uses, which is why known checksum values are tested on their own. A
// malformed stream gives an empty result, while running out of bits throws. The PNG test walks the
// chunks in file order and sends the image data through the same inflater.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // Puts the first bit read lowest, mirroring BitWriter::bits. A count of 0 consumes nothing and
  // gives 0, which symbols without extra bits rely on.
  std::uint32_t bits(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v |= bit() << i;
    return v;
  }
  std::uint32_t bit() {
    if (position_ / 8 >= bytes_.size()) throw std::out_of_range("past the end");
    const std::uint32_t b =
        static_cast<std::uint32_t>(bytes_[position_ / 8] >> (position_ % 8)) & 1U;
    ++position_;
    return b;
  }
  // Counts a partly read byte as used, which matches the writer's padding: after 10 bits the
  // answer is 2.
  std::size_t bytePosition() const { return (position_ + 7) / 8; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// The fixed literal/length code, read most significant bit first.
int readFixedSymbol(BitReader& in) {
  std::uint32_t code = 0;
  // Codes are 7, 8 or 9 bits long, so the value is tested only at those lengths. For 0x91 the
  // first seven bits are 0x48, above 0x17, so reading goes on; at eight bits it gives 0x91 - 0x30
  // = 97.
  for (int length = 1; length <= 9; ++length) {
    code = (code << 1) | in.bit();
    if (length == 7 && code <= 0x17) return static_cast<int>(code + 256);
    if (length == 8 && code >= 0x30 && code <= 0xBF) return static_cast<int>(code - 0x30);
    if (length == 8 && code >= 0xC0 && code <= 0xC7) return static_cast<int>(code - 0xC0 + 280);
    if (length == 9 && code >= 0x190) return static_cast<int>(code - 0x190 + 144);
  }
  throw std::runtime_error("bad symbol");
}

// Inflates a zlib stream of fixed-code blocks; nothing when it is not one or its checksum fails.
std::optional<std::vector<std::uint8_t>> inflateFixed(std::span<const std::uint8_t> stream) {
  static constexpr int kLengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                        15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                        67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  // Six bytes are the header and the checksum alone. The header 0x78 0x9C passes as 30876 = 31 *
  // 996, with 8 (deflate) in the low half of its first byte.
  if (stream.size() < 6 || ((stream[0] << 8) | stream[1]) % 31 != 0 || (stream[0] & 0x0F) != 8)
    return std::nullopt;
  BitReader in(stream.subspan(2));
  std::vector<std::uint8_t> out;
  for (bool last = false; !last;) {
    last = in.bits(1) == 1;
    if (in.bits(2) != 1) return std::nullopt;
    for (;;) {
      const int symbol = readFixedSymbol(in);
      if (symbol < 256) {
        out.push_back(static_cast<std::uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) break;
      const int l = symbol - 257;
      // Symbols 286 and 287 have codes but no length, and would index past both tables.
      if (l >= 29) return std::nullopt;
      const int length = kLengthBase[l] + static_cast<int>(in.bits(kLengthExtra[l]));
      std::uint32_t d = 0;
      for (int i = 0; i < 5; ++i) d = (d << 1) | in.bit();
      if (d >= 30) return std::nullopt;
      // From code 4 on, each pair of codes shares a number of extra bits. Code 13 gives 5 extra
      // bits and base (3 << 5) + 1 = 97, as in the compressor's table.
      const int extra = d < 4 ? 0 : static_cast<int>(d / 2 - 1);
      const int base =
          d < 4 ? static_cast<int>(d) + 1 : ((2 + static_cast<int>(d % 2)) << extra) + 1;
      const auto distance = static_cast<std::size_t>(base + static_cast<int>(in.bits(extra)));
      // A match cannot reach back before the first byte of output; without this check the index
      // below would wrap around.
      if (distance > out.size()) return std::nullopt;
      // Copied one byte at a time, because a distance shorter than the length reads bytes this
      // loop has just appended.
      for (int k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
    }
  }
  // The reader started after the header, so its position is moved by those 2 bytes. The trailer
  // must then end the stream exactly, with nothing after it.
  const std::size_t tail = 2 + in.bytePosition();
  if (stream.size() != tail + 4) return std::nullopt;
  const std::uint32_t stored = (std::uint32_t{stream[tail]} << 24) |
                               (std::uint32_t{stream[tail + 1]} << 16) |
                               (std::uint32_t{stream[tail + 2]} << 8) | stream[tail + 3];
  if (stored != adler32(out)) return std::nullopt;
  return out;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

std::uint32_t bigEndianAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

}  // namespace

TEST(ZlibStream, StandardChecksums) {
  EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926U);
  EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398U);
  EXPECT_EQ(adler32({}), 1U);
}

TEST(ZlibStream, EveryInputComesBackExactly) {
  // 70000 is more than twice the 32768-byte window, so the compressor's chain slots are reused.
  std::vector<std::uint8_t> flat(70000, 0);  // the longest matches, over more than one window
  std::vector<std::uint8_t> rows;            // repeated rows with a change now and then
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 321; ++x)
      rows.push_back(static_cast<std::uint8_t>((x / 7 + (y % 13 == 0 ? y : 0)) % 4));
  std::vector<std::uint8_t> noise;  // few matches: mostly literals, all 256 of them
  std::uint32_t state = 12345;
  for (int i = 0; i < 5000; ++i) {
    // The unsigned product wraps by definition and the seed is fixed, so each run tests the same
    // bytes.
    state = state * 1103515245U + 12345U;
    noise.push_back(static_cast<std::uint8_t>(state >> 24));
  }
  // The empty input yields only an end of block, one byte is too short to hash, and the repeated
  // "abc" becomes three literals and an overlapping match of length 15 at distance 3.
  const std::vector<std::vector<std::uint8_t>> inputs{
      {}, bytesOf("a"), bytesOf("abcabcabcabcabcabc"), flat, rows, noise};
  for (const auto& input : inputs) {
    const auto stream = zlibCompress(input);
    const auto back = inflateFixed(stream);
    ASSERT_TRUE(back.has_value()) << "input of " << input.size() << " bytes";
    EXPECT_EQ(*back, input) << "input of " << input.size() << " bytes";
  }
  // One literal and 272 matches, nearly all of 13 bits, come to about 450 bytes, well under the
  // limit.
  EXPECT_LT(zlibCompress(flat).size(), 1000U);
  EXPECT_LT(zlibCompress(rows).size(), rows.size() / 4);
}

TEST(PngFile, APaletteImageWithValidChunksAndItsRows) {
  IndexedImage image;
  image.width = 3;
  image.height = 2;
  image.pixels = {0, 1, 2, 3, 2, 1};
  image.palette = {{0, 0, 0}, {85, 255, 255}, {255, 85, 255}, {255, 255, 255}};
  const std::vector<std::uint8_t> png = encodePng(image);
  ASSERT_GT(png.size(), 8U);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  std::vector<std::string> types;
  std::vector<std::uint8_t> idat;
  // A chunk takes at least 12 bytes: length, type and checksum, four each, around data that may be
  // empty.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = bigEndianAt(png, at);
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // The checksum covers the type and the data but not the length field, hence length + 4.
    const std::span<const std::uint8_t> checked(png.data() + at + 4, length + 4);
    EXPECT_EQ(bigEndianAt(png, at + 8 + length), crc32(checked)) << type;
    const std::vector<std::uint8_t> data(checked.begin() + 4, checked.end());
    if (type == "IHDR") {
      // Width 3 and height 2 in big-endian order, then 8 bits a pixel and colour type 3, a palette
      // image.
      EXPECT_EQ(data, (std::vector<std::uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 3, 0, 0, 0}));
    }
    if (type == "PLTE") {
      EXPECT_EQ(data.size(), 12U);
    }
    if (type == "IDAT") idat = data;
    types.push_back(type);
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
  // Each row starts with a filter byte of 0, so two rows of three pixels make eight bytes.
  EXPECT_EQ(inflateFixed(idat), (std::vector<std::uint8_t>{0, 0, 1, 2, 0, 3, 2, 1}));
}
