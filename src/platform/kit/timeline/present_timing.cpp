// The timing rules of a real-time host's presentation.
#include "platform/kit/timeline/present_timing.h"

#include <algorithm>

namespace present_timing {

bool blinkVisible(Duration since_start, Duration phase) {
  if (since_start < Duration::zero()) return true;
  // Counts whole phases elapsed, even ones shown: at 267 ms each, 266 gives 0 (shown) and 267
  // gives 1 (hidden). A zero phase would divide by zero.
  return (since_start / phase) % 2 == 0;
}

Duration untilBlinkChange(Duration since_start, Duration phase) {
  if (since_start < Duration::zero()) return -since_start;
  // On an exact boundary the remainder is 0, so the answer is a full phase, not zero.
  return phase - since_start % phase;
}

bool isAnimationFrame(std::optional<PicturePlace> previous, PicturePlace put) {
  return previous.has_value() && *previous == put;
}

Duration waitTimeout(const WaitSituation& situation) {
  Duration timeout = kIdleWaitMs;
  if (situation.frame_pending) timeout = std::min(timeout, situation.until_present_slot);
  if (situation.blink_matters) timeout = std::min(timeout, situation.until_blink_change);
  // An overdue slot, say -3 ms, becomes 0.
  return std::max(timeout, Duration::zero());
}

}  // namespace present_timing
