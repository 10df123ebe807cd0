// Ticks as times of the steady clock: exact where a run can reach, saturating far beyond, never
// overflowing (UBSan checks the arithmetic).
#include "platform/kit/timeline/tick_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TickClock, EveryTickIsATimeOfTheSteadyClockInOrder) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::int64_t ticks[] = {kMin, kMin / 2,  -1'000'000'000'000, -1,       0,   1,
                                10,   1'193'180, 1'000'000'000'000,  kMax / 2, kMax};
  const SteadyTickClock clock;
  for (std::size_t i = 1; i < std::size(ticks); ++i) {
    SCOPED_TRACE(ticks[i]);
    EXPECT_LE(clock.timeOfTick(ticks[i - 1]), clock.timeOfTick(ticks[i]));
    EXPECT_LE(ticksDuration(ticks[i - 1]), ticksDuration(ticks[i]));
  }
}

TEST(TickClock, ExactToTheMicrosecondWhereARunCanReach) {
  // 1193180 ticks are 2048 seconds; a tick is 1716.25... microseconds.
  const struct {
    std::int64_t ticks;
    std::int64_t micros;
  } cases[] = {{0, 0},
               {1, 1716},
               {10, 17164},
               {-1, -1716},
               {1'193'180, 2'048'000'000},
               {1'193'180LL * 1000 + 1, 2'048'000'000'000LL + 1716}};
  for (const auto& c : cases) EXPECT_EQ(ticksDuration(c.ticks).count(), c.micros) << c.ticks;
  const SteadyTickClock clock;
  for (const std::int64_t tick : {0, 1, 57, 100'000})
    EXPECT_EQ(clock.ticksAt(clock.timeOfTick(tick)), tick);
}

}  // namespace
