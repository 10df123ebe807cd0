// Writes 16-bit mono PCM samples as a WAV file (RIFF, little-endian).
#include "platform/kit/sound/wav_file.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/program/output_file.h"

namespace {
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kMonoChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kMonoChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFormatChunkBytes = 16;
// "WAVE", the format chunk with its header, and the data chunk's header.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 4 + 8 + kFormatChunkBytes + 8;

// Samples go out in blocks of this many, so that a long run needs no second copy of its sound.
constexpr std::size_t kSamplesPerBlock = 1 << 16;

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

void writeWavFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                  int sample_rate_hz) {
  // A RIFF file counts its bytes in 32 bits: a longer sound cannot be told truthfully.
  if (samples.size() > (UINT32_MAX - kHeaderBytesAfterRiffSize) / kBytesPerFrame)
    throw std::runtime_error("cannot write " + path.string() + ": too long a sound for a WAV file");
  OutputFile file(path);
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerFrame);
  const auto rate = static_cast<std::uint32_t>(sample_rate_hz);
  std::vector<std::uint8_t> out;
  const auto put_text = [&out](std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
  };
  put_text("RIFF");
  put32(out, kHeaderBytesAfterRiffSize + data_bytes);
  put_text("WAVEfmt ");
  put32(out, kFormatChunkBytes);
  put16(out, kPcmFormat);
  put16(out, kMonoChannels);
  put32(out, rate);
  put32(out, rate * kBytesPerFrame);
  put16(out, kBytesPerFrame);
  put16(out, kBitsPerSample);
  put_text("data");
  put32(out, data_bytes);
  for (std::size_t start = 0; start < samples.size(); start += kSamplesPerBlock) {
    for (const std::int16_t s :
         samples.subspan(start, std::min(kSamplesPerBlock, samples.size() - start)))
      put16(out, static_cast<std::uint16_t>(s));
    file.write(out);
    out.clear();
  }
  file.write(out);
  file.commit();
}
