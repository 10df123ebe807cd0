// Real time as ticks of the speaker's clock, for hosts that apply the timeline in real time.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/tone.h"

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// The steady-clock time that a number of ticks takes, to the microsecond below. Tick counts beyond
// about seventy years saturate, so that no tick on the timeline, however far off, overflows on its
// way to a time point of the steady clock.
constexpr std::chrono::microseconds ticksDuration(std::int64_t ticks) {
  constexpr std::int64_t kScale = tone_time::kTickNumerator * kMicrosPerSecond;
  constexpr std::int64_t kDenominator = tone_time::kTickDenominator;
  // A quarter of what the steady clock's nanoseconds hold, leaving room for the clock's own start.
  constexpr std::int64_t kLimitMicros = std::chrono::nanoseconds::max().count() / 1000 / 4;
  constexpr std::int64_t kLimitTicks = kLimitMicros / kScale * kDenominator;
  const std::int64_t bounded = std::clamp(ticks, -kLimitTicks, kLimitTicks);
  // Whole denominators first, so that no product leaves 64 bits; the same result as
  // bounded * kScale / kDenominator.
  return std::chrono::microseconds(bounded / kDenominator * kScale +
                                   bounded % kDenominator * kScale / kDenominator);
}

// Ticks counted from the moment the clock was made.
class SteadyTickClock {
 public:
  using Clock = std::chrono::steady_clock;

  std::int64_t nowTicks() const { return ticksAt(Clock::now()); }
  std::int64_t ticksAt(Clock::time_point when) const {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(when - start_);
    return micros.count() * tone_time::kTickDenominator /
           (tone_time::kTickNumerator * kMicrosPerSecond);
  }
  // The moment at which the clock reaches `tick`: never before it.
  Clock::time_point timeOfTick(std::int64_t tick) const {
    return start_ + ticksDuration(tick) + std::chrono::microseconds(1);
  }

 private:
  Clock::time_point start_ = Clock::now();
};
