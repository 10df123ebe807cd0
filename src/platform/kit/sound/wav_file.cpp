// Writes 16-bit mono PCM samples as a WAV file (RIFF, little-endian).
#include "platform/kit/sound/wav_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kMonoChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kMonoChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFormatChunkBytes = 16;
// "WAVE", the format chunk with its header, and the data chunk's header.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 4 + 8 + kFormatChunkBytes + 8;

void put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

void writeWavFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                  int sample_rate_hz) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerFrame);
  const auto rate = static_cast<std::uint32_t>(sample_rate_hz);
  out.write("RIFF", 4);
  put32(out, kHeaderBytesAfterRiffSize + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(out, kFormatChunkBytes);
  put16(out, kPcmFormat);
  put16(out, kMonoChannels);
  put32(out, rate);
  put32(out, rate * kBytesPerFrame);
  put16(out, kBytesPerFrame);
  put16(out, kBitsPerSample);
  out.write("data", 4);
  put32(out, data_bytes);
  for (const std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
