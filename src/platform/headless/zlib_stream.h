// A zlib stream written without zlib: LZ77 matches coded with deflate's fixed Huffman codes. It
// gives the same bytes in every build of the game (native and WebAssembly), so their snapshots can
// be compared byte for byte.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data);

// The zlib trailer's checksum and PNG's chunk checksum.
std::uint32_t adler32(std::span<const std::uint8_t> data);
std::uint32_t crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);
