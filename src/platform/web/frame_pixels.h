// The screen as the canvas shows it: RGBA pixels at the screen's own size (320 x 200, or 640 x 200
// for the 80-column text screen), without the line entry's block cursor, which the page draws
// over the canvas and blinks by itself.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_services.h"

struct FrameSize {
  int width = 0;
  int height = 0;
};

// Fills `rgba` (4 bytes a pixel, row by row, opaque); blinking text is drawn only when
// `blink_visible`. The line cursor is not drawn in.
FrameSize framePixels(const ScreenServices& screen, bool blink_visible,
                      std::vector<std::uint8_t>& rgba);
