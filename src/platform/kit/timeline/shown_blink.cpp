// When a blink makes a frame due, and the phase a frame is drawn in.
#include "platform/kit/timeline/shown_blink.h"

#include "platform/kit/picture/screen_render.h"
#include "platform/kit/timeline/present_timing.h"

bool ShownBlink::frameDue(const ScreenServices& screen, Clock::time_point now) const {
  if (screen.lineCursor() != line_cursor_) return true;
  // Nothing changed since the last frame, so whether anything blinks is what it was then.
  return blinks_ && present_timing::blinkVisible(now - epoch_) != visible_;
}

bool ShownBlink::presentPhase(const ScreenServices& screen, Clock::time_point now) {
  if (screen.lineCursor() != line_cursor_) epoch_ = now;
  visible_ = present_timing::blinkVisible(now - epoch_);
  blinks_ = screenBlinks(screen);
  line_cursor_ = screen.lineCursor();
  return visible_;
}

ShownBlink::Clock::duration ShownBlink::untilChange(Clock::time_point now) const {
  return present_timing::untilBlinkChange(now - epoch_);
}
