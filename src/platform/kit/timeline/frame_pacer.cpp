// Applying the presentation timeline: frames at most once per frame time, wheel frames at their
// pace, each state of flickering text shown for a frame.
#include "platform/kit/timeline/frame_pacer.h"

FramePacer::FramePacer(ScreenServices& screen, PresentationHost& host)
    : host_(host), registration_(screen, *this) {}

bool FramePacer::presentNow() {
  const bool shown = host_.present();
  last_present_tick_ = host_.timelineTicks();
  return shown;
}

void FramePacer::showPending() {
  while (host_.framePending() && !presentNow()) host_.waitUntilTimelineTick(nextFrameTick());
}

void FramePacer::presentIfDue() {
  if (host_.timelineTicks() >= nextFrameTick() && host_.framePending()) presentNow();
}

void FramePacer::beforeOverwritingUnpresentedText() {
  // Show the text about to be replaced for one frame, waiting for the next frame if needed.
  host_.waitUntilTimelineTick(nextFrameTick());
  showPending();
}

void FramePacer::beforePicturePut(int x, int y) {
  const present_timing::PicturePlace place{x, y};
  const bool frame = present_timing::isAnimationFrame(last_put_, place);
  last_put_ = place;
  if (!frame) return;
  // The picture on the screen is an animation frame about to be replaced: let it be seen for its
  // time, then show what is there now. Animation frames keep their own pace, not the frame grid,
  // so a spin takes a whole number of wheel frames from the moment it starts.
  host_.waitUntilTimelineTick(last_animation_frame_tick_ + pacing::kWheelFrameTicks);
  showPending();
  last_animation_frame_tick_ = host_.timelineTicks();
}
