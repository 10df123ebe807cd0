// The screen as the canvas shows it: RGBA pixels at the screen's own size (320 x 200, or 640 x 200
// for the 80-column text screen), with the line entry's block cursor drawn in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_services.h"

struct FrameSize {
  int width = 0;
  int height = 0;
};

// Fills `rgba` (4 bytes a pixel, row by row, opaque); blinking parts and the cursor are drawn only
// when `blink_visible`.
FrameSize framePixels(const ScreenServices& screen, bool blink_visible,
                      std::vector<std::uint8_t>& rgba);
