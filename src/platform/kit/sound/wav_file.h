// Writes 16-bit mono PCM samples as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Throws std::runtime_error naming the file when it cannot be written whole; "-" is standard
// output.
void writeWavFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                  int sample_rate_hz);
