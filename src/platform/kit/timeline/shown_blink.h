// What a real-time host last showed of the screen's blinking parts (the line cursor, blinking
// text) and when their blink began, so that it knows when a blink alone makes a frame due.
#pragma once

#include <chrono>
#include <optional>

#include "platform/screen_services.h"

class ShownBlink {
 public:
  using Clock = std::chrono::steady_clock;

  // Whether a frame is due though the picture did not change: the line cursor moved, or the
  // blink phase changed something that blinks in the frame last shown.
  bool frameDue(const ScreenServices& screen, Clock::time_point now) const;
  // The blink phase to draw the frame shown now in, noting what that frame shows. A cursor that
  // moved starts its blink shown, so that it is seen at once while typing.
  bool presentPhase(const ScreenServices& screen, Clock::time_point now);

  // For the wait: whether anything blinks in the frame shown, and how long until its phase changes.
  bool matters() const { return blinks_; }
  Clock::duration untilChange(Clock::time_point now) const;

 private:
  Clock::time_point epoch_ = Clock::now();  // blinking starts shown from here
  bool visible_ = true;
  bool blinks_ = false;
  std::optional<CellPosition> line_cursor_;
};
