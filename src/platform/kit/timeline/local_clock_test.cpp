// The time of day in hundredths, on the local clock.
#include "platform/kit/timeline/local_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace std::chrono;

// A moment of today's local calendar day.
system_clock::time_point localTime(int hour, int minute, int second) {
  const std::time_t now = std::time(nullptr);
  std::tm local = *std::localtime(&now);
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&local));
}

TEST(LocalClock, CountsHundredthsFromLocalMidnight) {
  const struct {
    int hour, minute, second;
    milliseconds extra;
    std::int64_t centiseconds;
  } cases[] = {
      {0, 0, 0, milliseconds(0), 0},
      {0, 0, 0, milliseconds(9), 0},  // hundredths are counted whole, never rounded up
      {1, 2, 3, milliseconds(450), 372345},
      {12, 0, 0, milliseconds(999), 4320099},
      {23, 59, 59, milliseconds(995), 8639999},  // the last reading of the day
  };
  for (const auto& c : cases)
    EXPECT_EQ(centisecondsSinceLocalMidnight(localTime(c.hour, c.minute, c.second) + c.extra),
              c.centiseconds)
        << c.hour << ":" << c.minute << ":" << c.second << " + " << c.extra.count() << " ms";
}

}  // namespace
