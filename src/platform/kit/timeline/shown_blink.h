// What a real-time host last showed of the screen's blinking parts (the line cursor, blinking
// text) and when their blink began, so that it knows when a blink alone makes a frame due.
#pragma once

#include <chrono>

#include "platform/kit/timeline/present_timing.h"
#include "platform/screen_services.h"

// Who blinks the line entry's cursor.
enum class CursorBlink {
  InFrames,   // the host draws it in each frame's phase, so its blink makes frames due
  ByDisplay,  // the display blinks it by itself (the page's overlay): no frame for its blink
};

class ShownBlink {
 public:
  using Clock = std::chrono::steady_clock;

  // A blink of phases `phase` long, beginning shown.
  explicit ShownBlink(Clock::duration phase = present_timing::kBlinkPhaseMs,
                      CursorBlink cursor = CursorBlink::InFrames)
      : phase_(phase), cursor_(cursor) {}

  // Whether the blink phase changed something that blinks in the frame last shown: a frame is due
  // though the picture did not change (a moved line cursor is a change of the picture).
  bool frameDue(Clock::time_point now) const { return blinks_ && visibleAt(now) != visible_; }
  // Whether blinking things are in their shown phase at `now`.
  bool visibleAt(Clock::time_point now) const;
  // The blink phase to draw the frame shown now in, noting what that frame shows; call it before
  // the screen is marked presented. A cursor that moved starts its blink shown, so that it is
  // seen at once while typing.
  bool presentPhase(const ScreenServices& screen, Clock::time_point now);

  // For the wait: whether anything blinks in the frame shown, and how long until its phase changes.
  bool matters() const { return blinks_; }
  Clock::duration untilChange(Clock::time_point now) const;

 private:
  Clock::duration phase_{};
  CursorBlink cursor_ = CursorBlink::InFrames;
  Clock::time_point epoch_ = Clock::now();  // blinking starts shown from here
  bool visible_ = true;
  bool blinks_ = false;
};
