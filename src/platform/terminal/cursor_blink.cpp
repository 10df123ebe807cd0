// The drawn cursor's blink phases.
#include "platform/terminal/cursor_blink.h"

namespace cursor_blink {

bool shown(Duration since_start) {
  if (since_start < Duration::zero()) return true;
  return (since_start / kPhaseMs) % 2 == 0;
}

Duration untilChange(Duration since_start) {
  if (since_start < Duration::zero()) return -since_start;
  // On a phase boundary a whole phase is left: at 500 ms the remainder is 0, so the wait is 500.
  return Duration(kPhaseMs) - since_start % kPhaseMs;
}

}  // namespace cursor_blink
