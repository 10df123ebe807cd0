// Applying the presentation timeline: frames at most once per frame time, wheel frames at their
// pace, each state of flickering text shown for a frame.
#include "platform/kit/timeline/frame_pacer.h"

FramePacer::FramePacer(ScreenServices& screen, PresentationHost& host)
    : host_(host), registration_(screen, *this) {}

void FramePacer::presentNow() {
  host_.present();
  last_present_tick_ = host_.timelineTicks();
}

std::int64_t FramePacer::waitUntilDue(std::int64_t due_tick) {
  const std::int64_t now_tick = host_.timelineTicks();
  // Behind only because the last wait ended late, the game having gone straight on since: the
  // frames that fell due meanwhile are not waited for again.
  const bool catching_up = woke_late_ && now_tick - last_wake_tick_ < pacing::kWheelFrameTicks;
  const bool keep_ticks = catching_up || now_tick <= due_tick;
  host_.waitUntilTimelineTick(due_tick);
  last_wake_tick_ = host_.timelineTicks();
  woke_late_ = keep_ticks && last_wake_tick_ > due_tick;
  return keep_ticks ? due_tick : last_wake_tick_;
}

void FramePacer::presentIfDue() {
  if (host_.timelineTicks() >= nextFrameTick() && host_.framePending()) presentNow();
}

void FramePacer::beforeOverwritingUnpresentedText() {
  // Show the text about to be replaced for one frame, waiting for the next frame if needed.
  const std::int64_t due_tick = waitUntilDue(nextFrameTick());
  if (!host_.framePending()) return;
  host_.present();
  last_present_tick_ = due_tick;
}

void FramePacer::beforePicturePut(int x, int y) {
  const present_timing::PicturePlace place{x, y};
  const bool frame = present_timing::isAnimationFrame(last_put_, place);
  last_put_ = place;
  if (!frame) return;
  // The picture on the screen is an animation frame about to be replaced: let it be seen for its
  // time, then show what is there now. Animation frames keep their own pace, not the frame grid,
  // so a spin takes a whole number of wheel frames from the moment it starts, however late the
  // host wakes or whether it can draw at all.
  const std::int64_t due_tick = waitUntilDue(last_animation_frame_tick_ + pacing::kWheelFrameTicks);
  if (host_.framePending()) presentNow();
  last_animation_frame_tick_ = due_tick;
}
