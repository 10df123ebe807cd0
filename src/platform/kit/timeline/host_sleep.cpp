// Waiting for a real-time speaker's clock.
#include "platform/kit/timeline/host_sleep.h"

#include "platform/kit/timeline/tick_clock.h"

// The remaining ticks are worked out afresh after each wake; a tick already reached returns
// without sleeping.
void sleepUntilSpeakerTick(HostSleep& host, SpeakerHost& speaker, std::int64_t tick) {
  for (std::int64_t now = speaker.nowTicks(); now < tick; now = speaker.nowTicks())
    host.sleepUntil(HostSleep::Clock::now() + ticksDuration(tick - now));
}
