// When a blink makes a frame due, and the phase a frame is drawn in.
#include "platform/kit/timeline/shown_blink.h"

#include "platform/kit/picture/screen_render.h"

bool ShownBlink::visibleAt(Clock::time_point now) const {
  return present_timing::blinkVisible(now - epoch_, phase_);
}

bool ShownBlink::presentPhase(const ScreenServices& screen, Clock::time_point now) {
  const bool cursor_in_frames = cursor_ == CursorBlink::InFrames;
  if (cursor_in_frames && screen.lineCursorMovedSincePresented()) epoch_ = now;
  visible_ = visibleAt(now);
  blinks_ = cursor_in_frames ? screenBlinks(screen) : textBlinks(screen);
  return visible_;
}

ShownBlink::Clock::duration ShownBlink::untilChange(Clock::time_point now) const {
  return present_timing::untilBlinkChange(now - epoch_, phase_);
}
