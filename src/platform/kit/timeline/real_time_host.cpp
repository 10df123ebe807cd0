// The wait loop, the time of day and the pauses of a real-time host.
#include "platform/kit/timeline/real_time_host.h"

#include <algorithm>

#include "platform/kit/timeline/local_clock.h"
#include "platform/kit/timeline/pause_timing.h"

namespace {

// Hosts wait in whole milliseconds: rounded up, so that a wait never ends before its deadline, and
// at most the idle wait, so that a host looks at its events at least that often.
std::chrono::milliseconds waitMilliseconds(RealTimeHost::Clock::duration timeout) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(timeout);
  return std::clamp(ms, std::chrono::milliseconds::zero(), present_timing::kIdleWaitMs);
}

}  // namespace

RealTimeHost::RealTimeHost(ScreenServices& screen, Clock::duration blink_phase, CursorBlink cursor)
    : blink_(blink_phase, cursor), pacer_(screen, *this) {}

void RealTimeHost::pump(Clock::duration timeout, EventWait wait) {
  takeEvents(waitMilliseconds(timeout), wait);
  pacer_.presentIfDue();
}

RealTimeHost::Clock::duration RealTimeHost::untilFrameSlot(Clock::time_point now) const {
  return ticks_.timeOfTick(pacer_.nextFrameTick()) - now;
}

void RealTimeHost::sleepUntil(Clock::time_point deadline) {
  for (;;) {
    pump(Clock::duration::zero(), EventWait::None);
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    Clock::duration timeout = deadline - now;
    if (framePending()) timeout = std::min(timeout, untilFrameSlot(now));
    pump(timeout, EventWait::Sleep);
  }
}

void RealTimeHost::pumpEvents(KeyBuffer& keys) {
  pump(Clock::duration::zero(), EventWait::None);
  inbox_.feed(keys);
}

// The one wait point while the game polls for a key: until an event comes, the pending frame may
// be shown or the blink changes, whichever is first.
void RealTimeHost::waitForEvents(KeyBuffer& keys) {
  inbox_.feed(keys);
  if (!keys.empty()) return;
  pacer_.keyAwaited();
  const Clock::time_point now = Clock::now();
  const present_timing::WaitSituation situation{framePending(), untilFrameSlot(now),
                                                blink_.matters(), blink_.untilChange(now)};
  pump(present_timing::waitTimeout(situation), EventWait::KeyPress);
  inbox_.feed(keys);
}

std::int64_t RealTimeHost::centisecondsSinceMidnight() {
  return centisecondsSinceLocalMidnight(std::chrono::system_clock::now());
}

void RealTimeHost::pause(int counts) {
  sleepUntil(Clock::now() + ticksDuration(pauseTicks(counts)));
}
