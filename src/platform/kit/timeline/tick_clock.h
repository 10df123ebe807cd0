// Real time as ticks of the speaker's clock, for hosts that apply the timeline in real time.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/tone.h"

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// The steady-clock time that a number of ticks takes, to the microsecond below.
inline std::chrono::microseconds ticksDuration(std::int64_t ticks) {
  return std::chrono::microseconds(ticks * tone_time::kTickNumerator * kMicrosPerSecond /
                                   tone_time::kTickDenominator);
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
