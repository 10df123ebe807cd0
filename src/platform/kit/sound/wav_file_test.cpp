// The WAV output: a header any player reads, the samples as written, and a refusal reported.
#include "platform/kit/sound/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "support/scratch_directory.h"

namespace {

// Reads the written file back as raw bytes and rebuilds its little-endian fields by shifting, so
// the checks depend neither on the writer's helpers nor on the machine's byte order. A second case
// expects an exception for a path that cannot be opened.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
  // The top byte is made unsigned before its shift, since as a promoted int a value of 128 or more
  // would reach the sign bit.
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(AudioWavFile, WritesSixteenBitMonoPcm) {
  const ScratchDirectory scratch("wav");
  const auto path = scratch.path() / "test.wav";
  // Both extremes and -1 check that the sign survives the unsigned cast: -1 goes out as FF FF.
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 9000};
  writeWavFile(path, samples, 44100);
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
  ASSERT_EQ(b.size(), 44u + 2 * samples.size());
  EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
  // The RIFF size leaves out the tag and itself: six samples make 44 + 12 = 56 bytes, so it holds
  // 48.
  EXPECT_EQ(le32(b, 4), b.size() - 8);
  EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(le32(b, 16), 16u);     // format chunk size
  EXPECT_EQ(le16(b, 20), 1u);      // PCM
  EXPECT_EQ(le16(b, 22), 1u);      // mono
  EXPECT_EQ(le32(b, 24), 44100u);  // sample rate
  EXPECT_EQ(le32(b, 28), 88200u);  // bytes per second
  EXPECT_EQ(le16(b, 32), 2u);      // block align
  EXPECT_EQ(le16(b, 34), 16u);     // bits per sample
  EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
  EXPECT_EQ(le32(b, 40), 2 * samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(static_cast<std::int16_t>(le16(b, 44 + 2 * i)), samples[i]) << i;
}

TEST(AudioWavFile, ReportsAFileThatCannotBeWritten) {
  const std::vector<std::int16_t> samples = {1, 2};
  EXPECT_THROW(writeWavFile("/nonexistent-directory/out.wav", samples, 48000), std::runtime_error);
}

}  // namespace
