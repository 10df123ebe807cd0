// Placeholder until the synthesiser lands: silence of the right length.
#include "platform/wav_file.h"

#include <fstream>

std::vector<std::int16_t> renderTimeline(const std::vector<ScheduledTone>&, std::int64_t end_tick,
                                         int sample_rate_hz) {
  // Multiplying before dividing rounds down only once, and the 64-bit end_tick makes the whole
  // product 64-bit: 1000 ticks at 44100 Hz give 90316800000 / 1193180, so 75694 samples.
  const std::int64_t samples = end_tick * tone_time::kTickNumerator * sample_rate_hz /
                               tone_time::kTickDenominator;
  return std::vector<std::int16_t>(static_cast<std::size_t>(samples));
}

void writeWavFile(const std::filesystem::path&, std::span<const std::int16_t>, int) {}
