// A zlib stream of one deflate block with fixed Huffman codes, found by a greedy LZ77 search.
#include "platform/headless/zlib_stream.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Builds a complete zlib stream in memory: two header bytes, one deflate block, then the Adler-32
// of the uncompressed input. zlibCompress finds earlier copies of the coming bytes through hash
// chains and hands each literal or match to writeSymbol or writeMatch, which push bits through one
// BitWriter into the output vector. The trailer goes into that same vector directly, so the writer
// has to be flushed first. The two checksum functions work alone; crc32 keeps only a constant
// table between calls.
constexpr std::size_t kWindowSize = 32768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
// How many earlier places with the same three bytes are tried: enough for the long flat runs and
// repeated rows of the game's screens, and bounded so that a snapshot stays cheap.
constexpr int kMaxChain = 32;
constexpr int kHashBits = 15;
constexpr std::size_t kHashSize = std::size_t{1} << kHashBits;
// Marks an empty slot; 0 would not do, because it is a real place in the input.
constexpr std::size_t kNoPlace = ~std::size_t{0};

constexpr std::uint8_t kZlibMethod = 0x78;  // deflate with a 32 KiB window
constexpr std::uint8_t kZlibFlags = 0x9C;   // makes the two header bytes a multiple of 31
constexpr int kEndOfBlock = 256;

struct CodeRange {
  int base = 0;
  int extra_bits = 0;
};

// Lengths 3..258 (symbols 257..285) and distances 1..32768 (codes 0..29).
constexpr std::array<CodeRange, 29> kLengthCodes{{
    {3, 0},  {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 1},  {13, 1},
    {15, 1}, {17, 1}, {19, 2}, {23, 2},  {27, 2},  {31, 2},  {35, 3},  {43, 3},  {51, 3},  {59, 3},
    {67, 4}, {83, 4}, {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0},
}};
constexpr std::array<CodeRange, 30> kDistanceCodes{{
    {1, 0},     {2, 0},     {3, 0},     {4, 0},      {5, 1},      {7, 1},
    {9, 2},     {13, 2},    {17, 3},    {25, 3},     {33, 4},     {49, 4},
    {65, 5},    {97, 5},    {129, 6},   {193, 6},    {257, 7},    {385, 7},
    {513, 8},   {769, 8},   {1025, 9},  {1537, 9},   {2049, 10},  {3073, 10},
    {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12}, {16385, 13}, {24577, 13},
}};

// Gathers bits from the low end of a byte upwards. It holds a reference to the output, so the
// vector must outlive it, and the last bits reach the vector only on flush.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // Data bits go least significant first.
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit((value >> i) & 1U);
  }
  // Huffman codes go most significant first.
  void code(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bit((value >> i) & 1U);
  }
  // Pads an unfinished byte with zero bits; with no bits pending it appends nothing, so a second
  // call is harmless.
  void flush() {
    if (used_ > 0) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void bit(std::uint32_t b) {
    current_ = static_cast<std::uint8_t>(current_ | (b << used_));
    if (++used_ == 8) flush();
  }
  std::vector<std::uint8_t>& out_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void writeSymbol(BitWriter& out, int symbol) {
  // The four runs differ in length and first code: 'a' (97) becomes 0x30 + 97 = 0x91 in 8 bits,
  // 200 becomes 0x190 + 56 = 0x1C8 in 9 bits, and 256 becomes seven zero bits.
  if (symbol < 144) {
    out.code(static_cast<std::uint32_t>(0x30 + symbol), 8);
  } else if (symbol < 256) {
    out.code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
  } else if (symbol < 280) {
    out.code(static_cast<std::uint32_t>(symbol - 256), 7);
  } else {
    out.code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
  }
}

// Picks the last range whose base is not above the value, so the bases must rise and the value
// must be at least the first one. Length 258 gets the last entry, although 227 with five extra
// bits would also reach it.
template <std::size_t N>
std::size_t rangeIndex(const std::array<CodeRange, N>& ranges, int value) {
  std::size_t index = 0;
  while (index + 1 < N && ranges[index + 1].base <= value) ++index;
  return index;
}

// A decoder expects this order: length symbol, its extra bits, distance code, its extra bits.
// Length 20 at distance 100 gives symbol 269 with extra value 1 in two bits, then code 13 (base
// 97) with extra value 3 in five bits.
void writeMatch(BitWriter& out, int length, int distance) {
  const std::size_t l = rangeIndex(kLengthCodes, length);
  writeSymbol(out, static_cast<int>(257 + l));
  out.bits(static_cast<std::uint32_t>(length - kLengthCodes[l].base), kLengthCodes[l].extra_bits);
  const std::size_t d = rangeIndex(kDistanceCodes, distance);
  out.code(static_cast<std::uint32_t>(d), 5);
  out.bits(static_cast<std::uint32_t>(distance - kDistanceCodes[d].base),
           kDistanceCodes[d].extra_bits);
}

// Reads three bytes, so i + 2 must lie inside the data. The product wraps at 32 bits and its top
// 15 bits index the table; triples that share a hash do no harm, as the search compares the real
// bytes.
std::size_t hashAt(std::span<const std::uint8_t> data, std::size_t i) {
  const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) |
                          std::uint32_t{data[i + 2]};
  constexpr std::uint32_t kMultiplier = 2654435761U;  // Knuth's multiplicative hash
  return (v * kMultiplier) >> (32 - kHashBits);
}

void writeBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    // Reducing at each byte keeps both sums far from overflow. The single byte 97 gives a = 98 and
    // b = 98, so 0x00620062.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = [] {
    constexpr std::uint32_t kPolynomial = 0xEDB88320U;
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < t.size(); ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and on return lets a caller continue a checksum by passing the previous
  // result as crc; empty data returns crc unchanged.
  crc = ~crc;
  for (const std::uint8_t byte : data) crc = table[(crc ^ byte) & 0xFFU] ^ (crc >> 8);
  return ~crc;
}

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out{kZlibMethod, kZlibFlags};
  BitWriter bits(out);
  bits.bits(1, 1);  // the last block
  bits.bits(1, 2);  // fixed Huffman codes

  // head holds the latest place for each hash, and previous links a place to the one before it
  // with the same hash. Slots in previous are reused after 32768 places.
  std::vector<std::size_t> head(kHashSize, kNoPlace);
  std::vector<std::size_t> previous(kWindowSize, kNoPlace);
  const auto remember = [&](std::size_t i) {
    // The last two bytes start no full triple, and hashing there would read past the end.
    if (i + kMinMatch > data.size()) return;
    const std::size_t h = hashAt(data, i);
    previous[i % kWindowSize] = head[h];
    head[h] = i;
  };

  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t best_length = 0;
    std::size_t best_distance = 0;
    if (i + kMinMatch <= data.size()) {
      const std::size_t limit = std::min(kMaxMatch, data.size() - i);
      std::size_t candidate = head[hashAt(data, i)];
      for (int chain = 0;
           chain < kMaxChain && candidate != kNoPlace && i - candidate <= kWindowSize; ++chain) {
        // The comparison may run past i into the bytes being coded, so a match can overlap itself:
        // seven equal bytes become one literal and a match of length 6 at distance 1.
        std::size_t length = 0;
        while (length < limit && data[candidate + length] == data[i + length]) ++length;
        // Only a strictly longer match wins, so a tie keeps the nearer place.
        if (length > best_length) {
          best_length = length;
          best_distance = i - candidate;
          if (length == limit) break;
        }
        const std::size_t next = previous[candidate % kWindowSize];
        if (next == kNoPlace || next >= candidate) break;  // the slot was reused by a later place
        candidate = next;
      }
    }
    if (best_length >= kMinMatch) {
      writeMatch(bits, static_cast<int>(best_length), static_cast<int>(best_distance));
      // Places inside the match are recorded too, in rising order, so that later matches can start
      // in its middle and the chains keep leading backwards.
      for (std::size_t k = 0; k < best_length; ++k) remember(i + k);
      i += best_length;
    } else {
      writeSymbol(bits, data[i]);
      remember(i);
      ++i;
    }
  }
  writeSymbol(bits, kEndOfBlock);
  bits.flush();
  writeBigEndian(out, adler32(data));
  return out;
}
