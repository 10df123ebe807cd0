// The base of every host that runs in real time (the window, the terminal, the page): the one
// wait loop of the game, the frame pacer on the steady clock, the blink of what it shows, the
// inbox of keys taken while the game was not looking, the time of day and the pauses.
//
// A real-time host writes three hooks and nothing else of the waiting:
//   takeEvents    take what has come (keys into keyInbox()), waiting at most a timeout;
//   framePending  whether the screen shows something not yet presented (blink().frameDue helps);
//   present       show the screen (in blink().presentPhase) and mark it presented.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/frame_pacer.h"
#include "platform/kit/timeline/host_sleep.h"
#include "platform/kit/timeline/key_overflow.h"
#include "platform/kit/timeline/present_timing.h"
#include "platform/kit/timeline/shown_blink.h"
#include "platform/kit/timeline/tick_clock.h"

class RealTimeHost : public SystemHost, public HostSleep, protected PresentationHost {
 public:
  // Departure: keys the game's type-ahead buffer holds on a real-time host; later ones wait in the
  // host's inbox in order, so none is ever dropped.
  static constexpr std::size_t kTypeAheadKeys = 64;

  // HostSleep: sleeps until `deadline`, taking events and presenting meanwhile.
  void sleepUntil(Clock::time_point deadline) final;

  // SystemHost.
  void pumpEvents(KeyBuffer& keys) final;
  void waitForEvents(KeyBuffer& keys) final;
  void keyTaken(const Key&) override {}
  std::int64_t centisecondsSinceMidnight() final;
  void pause(int counts) final;

 protected:
  // What the game does while the host takes its events.
  enum class EventWait {
    None,      // it goes on at once: take only what has come, never block
    Sleep,     // it lets time pass (a pause, the wheel, the music)
    KeyPress,  // it waits for a key (not `Key`, which would hide the key type here)
  };

  // Watches `screen` from now on; blinking things blink in phases `blink_phase` long, the line
  // cursor in the frames unless the display blinks it.
  explicit RealTimeHost(ScreenServices& screen,
                        Clock::duration blink_phase = present_timing::kBlinkPhaseMs,
                        CursorBlink cursor = CursorBlink::InFrames);

  // Hook: takes what has come, waiting for at most `timeout` (a host may return sooner, and
  // must not block for EventWait::None); keys go to keyInbox().
  virtual void takeEvents(std::chrono::milliseconds timeout, EventWait wait) = 0;
  // Hooks framePending() and present(): PresentationHost's.

  KeyOverflow& keyInbox() { return inbox_; }
  ShownBlink& blink() { return blink_; }

 private:
  // PresentationHost: the timeline in real time.
  std::int64_t timelineTicks() final { return ticks_.nowTicks(); }
  void waitUntilTimelineTick(std::int64_t tick) final { sleepUntil(ticks_.timeOfTick(tick)); }

  // Takes events for up to `timeout`, then presents a frame if one is due.
  void pump(Clock::duration timeout, EventWait wait);
  // How long until a pending frame may be presented.
  Clock::duration untilFrameSlot(Clock::time_point now) const;

  SteadyTickClock ticks_;
  KeyOverflow inbox_;
  ShownBlink blink_;
  FramePacer pacer_;
};
