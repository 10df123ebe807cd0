// What the hosts that run in real time (the window, the terminal, the page) share: the timeline on
// the steady clock, the time of day, and the game's pauses, each passing through the host's one
// sleep. A real-time host derives from this and adds its events, its picture and its wait point.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/frame_pacer.h"
#include "platform/kit/timeline/tick_clock.h"

class RealTimeHost : public SystemHost, protected PresentationHost {
 public:
  using Clock = std::chrono::steady_clock;

  // Sleeps until `deadline`, taking events and presenting meanwhile.
  virtual void sleepUntil(Clock::time_point deadline) = 0;

  // SystemHost.
  std::int64_t centisecondsSinceMidnight() override;
  void pause(int counts) override;

 protected:
  // PresentationHost: the timeline in real time.
  std::int64_t timelineTicks() override { return ticks_.nowTicks(); }
  void waitUntilTimelineTick(std::int64_t tick) override { sleepUntil(ticks_.timeOfTick(tick)); }

  SteadyTickClock ticks_;
};
