// The timing of what a real-time host shows beside the timeline: blinking, animation frames told
// from other pictures, and how long to sleep. Pure decisions on durations, so they can be tested.
#pragma once

#include <chrono>
#include <optional>

namespace present_timing {

using Duration = std::chrono::steady_clock::duration;
using std::chrono::milliseconds;

// Blinking text and the line cursor are shown for one phase and hidden for the next: a little
// under twice a second for a whole blink.
inline constexpr milliseconds kBlinkPhaseMs{267};
// The longest sleep while the game waits for a key and nothing on the screen needs to change.
inline constexpr milliseconds kIdleWaitMs{500};
// Whether blinking things are in their visible phase `since_start` after their blink began, with
// phases `phase` long.
bool blinkVisible(Duration since_start, Duration phase = kBlinkPhaseMs);
// How long until the blink phase next changes.
Duration untilBlinkChange(Duration since_start, Duration phase = kBlinkPhaseMs);

struct PicturePlace {
  int x = 0;
  int y = 0;
  friend bool operator==(const PicturePlace&, const PicturePlace&) = default;
};

// A picture put at the same place as the picture put just before it replaces it: that is a frame
// of an animation, to be paced. A picture put elsewhere (the table being drawn) is not.
bool isAnimationFrame(std::optional<PicturePlace> previous, PicturePlace put);

// What the host knows when it goes to sleep waiting for events.
struct WaitSituation {
  bool frame_pending = false;     // the screen changed and is not yet shown
  Duration until_present_slot{};  // until a frame may be presented again (0 or less: now)
  bool blink_matters = false;     // something blinks on the screen (line cursor, blinking text)
  Duration until_blink_change{};
};

// How long to sleep: until the pending frame may be shown, else until the next blink change,
// else the idle wait; never below zero.
Duration waitTimeout(const WaitSituation& situation);

}  // namespace present_timing
