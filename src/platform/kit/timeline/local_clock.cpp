// Reading the local time of day.
#include "platform/kit/timeline/local_clock.h"

#include <ctime>

std::int64_t centisecondsSinceLocalMidnight(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  constexpr std::int64_t kCentisecondsPerSecond = 100;
  constexpr std::int64_t kSecondsPerMinute = 60;
  constexpr std::int64_t kSecondsPerHour = 3600;
  // Whole seconds rounded down, so that the hundredths of times before 1970 stay in 0..99.
  const auto whole = floor<seconds>(now);
  const std::time_t seconds_since_epoch = system_clock::to_time_t(whole);
  // The standard's shared result, not a POSIX or Windows variant, so that every build has it: only
  // the game thread reads the time of day.
  const std::tm local = *std::localtime(&seconds_since_epoch);
  const std::int64_t second_of_day =
      local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
  const std::int64_t hundredths = floor<duration<std::int64_t, std::centi>>(now - whole).count();
  return second_of_day * kCentisecondsPerSecond + hundredths;
}
