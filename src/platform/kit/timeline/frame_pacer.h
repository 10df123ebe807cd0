// The one timeline of presentation that every host applies, the window in real time and the
// script host in virtual time: how long each frame of the turning wheel stays up, how long the
// brief states of flickering text are shown, and when a changed picture may be shown. Times are
// ticks of the speaker's clock, so that pictures and tones share one timeline.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/present_timing.h"

namespace pacing {
// Departure: the pace is this game's own, the same in every host.
// One presented frame, about 17 ms: a changed picture is shown at most about 58 times a second,
// and a state of flickering text stays up this long.
inline constexpr std::int64_t kFrameTicks = 10;
// Each frame of the turning wheel stays up five frames, about 86 ms: a spin of 5 to 29 turns (two
// frames a turn) then lasts about 0.8 to 5 seconds.
inline constexpr std::int64_t kWheelFrameTicks = 5 * kFrameTicks;
}  // namespace pacing

// What the pacing needs of its host.
class PresentationHost {
 public:
  virtual ~PresentationHost() = default;
  // The host's clock, in ticks.
  virtual std::int64_t timelineTicks() = 0;
  // Lets time pass until `tick`: a real host sleeps taking events meanwhile, a virtual one moves
  // its clock on.
  virtual void waitUntilTimelineTick(std::int64_t tick) = 0;
  // Whether the screen shows something not yet presented.
  virtual bool framePending() = 0;
  // Shows the screen now. A host that cannot draw at the moment (a hidden page) leaves it
  // unpresented, so that it stays pending; the timeline goes on either way.
  virtual void present() = 0;
};

// Watches the host's screen from construction on and applies the timeline to it.
class FramePacer : public ScreenObserver {
 public:
  FramePacer(ScreenServices& screen, PresentationHost& host);

  // Presents a pending picture when its frame is due; hosts call it whenever they take events
  // and after time has passed.
  void presentIfDue();
  // The game waited for a key: whatever it does next is not going straight on from a late wake.
  void keyAwaited() { woke_late_ = false; }
  // The tick from which the next frame may be presented.
  std::int64_t nextFrameTick() const { return last_present_tick_ + pacing::kFrameTicks; }

  // ScreenObserver.
  void beforeOverwritingUnpresentedText() override;
  void beforePicturePut(int x, int y) override;

 private:
  // A wheel frame before the timeline begins (at tick 0), so that the first frame and the first
  // wheel frame are due at once; not an extreme of the type, so that no sum on it overflows.
  static constexpr std::int64_t kLongAgo = -pacing::kWheelFrameTicks;

  // Presents now; a host that cannot draw leaves the picture pending for a later present.
  void presentNow();
  // Waits until `due_tick` and returns the tick the next wait counts from: the tick it fell due,
  // also when the host woke late (a throttled timer in a hidden page) and the game went straight
  // on, so that the timeline keeps its ticks however late the host wakes; the present tick when
  // the game itself came late (the first frame of a spin).
  std::int64_t waitUntilDue(std::int64_t due_tick);

  PresentationHost& host_;
  std::int64_t last_present_tick_ = kLongAgo;          // when the last frame was due or shown
  std::int64_t last_animation_frame_tick_ = kLongAgo;  // when the wheel frame up now fell due
  std::int64_t last_wake_tick_ = kLongAgo;             // when the last wait for a due tick ended
  bool woke_late_ = false;                             // whether it ended after its due tick
  std::optional<present_timing::PicturePlace> last_put_;
  ScreenObserverRegistration registration_;
};
