// How long one count of pause lasts: long enough to watch the "Good Luck!" sweep (50 counts) and
// to read the summary at the game end (1000 counts).
#pragma once

#include <cstdint>

#include "platform/tone.h"

// Departure: one count of `pause` lasts 2 ms on every host, whatever the machine's speed.
inline constexpr std::int64_t kPauseCountMicroseconds = 2000;

// The length of `counts` counts in ticks of the speaker's clock, to the nearest tick; none for a
// count below 1. Every host pauses on this timeline, in real or in virtual time.
constexpr std::int64_t pauseTicks(int counts) {
  if (counts < 1) return 0;
  const std::int64_t micros = static_cast<std::int64_t>(counts) * kPauseCountMicroseconds;
  const std::int64_t scale = tone_time::kTickNumerator * 1'000'000;
  return (micros * tone_time::kTickDenominator + scale / 2) / scale;
}
