// How long one count of pause lasts: long enough to watch the "Good Luck!" sweep (50 counts) and
// to read the summary at the game end (1000 counts).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/tone.h"

inline constexpr std::int64_t kPauseCountMicroseconds = 2000;

// The real time `counts` counts take, for hosts that pause in real time; none for a count below 1.
constexpr std::chrono::microseconds pauseDuration(int counts) {
  return std::chrono::microseconds(std::int64_t{std::max(counts, 0)} * kPauseCountMicroseconds);
}

// The same length in ticks of the speaker's clock, to the nearest tick.
constexpr std::int64_t pauseTicks(int counts) {
  const std::int64_t micros = static_cast<std::int64_t>(counts) * kPauseCountMicroseconds;
  const std::int64_t scale = tone_time::kTickNumerator * 1'000'000;
  return (micros * tone_time::kTickDenominator + scale / 2) / scale;
}
