// The time of day and the pauses of a real-time host.
#include "platform/kit/timeline/real_time_host.h"

#include "platform/kit/timeline/local_clock.h"
#include "platform/kit/timeline/pause_timing.h"

std::int64_t RealTimeHost::centisecondsSinceMidnight() {
  return centisecondsSinceLocalMidnight(std::chrono::system_clock::now());
}

void RealTimeHost::pause(int counts) {
  sleepUntil(Clock::now() + pauseDuration(counts));
}
