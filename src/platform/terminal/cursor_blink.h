// The blink of the line entry's block where the terminal draws it into the picture. Slower than
// the window's: a terminal's own cursor blinks about this slowly, and every phase change is sent
// down the line, which while the game waits should stay below a kilobyte in five seconds.
#pragma once

#include <chrono>

namespace cursor_blink {

using Duration = std::chrono::steady_clock::duration;

inline constexpr std::chrono::milliseconds kPhaseMs{500};

// Whether the block is in its shown phase `since_start` after it was last moved.
bool shown(Duration since_start);
// How long until the phase next changes.
Duration untilChange(Duration since_start);

}  // namespace cursor_blink
