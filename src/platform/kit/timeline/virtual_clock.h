// The script host's clock: virtual time in ticks, moved on only by pauses and by waits for the
// speaker, so that a run takes no real time and the same input gives the same output.
#pragma once

#include <cstdint>

struct VirtualClock {
  std::int64_t now_ticks = 0;
};
