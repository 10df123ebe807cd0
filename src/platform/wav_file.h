// Rendering the sound of a run and writing it as a 16-bit mono PCM WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/tone.h"

std::vector<std::int16_t> renderTimeline(const std::vector<ScheduledTone>& timeline,
                                         std::int64_t end_tick, int sample_rate_hz);
void writeWavFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                  int sample_rate_hz);
