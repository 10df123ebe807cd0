// The two wheel frames: the wheel at rest and the wheel turned on by two pockets.
#pragma once

#include "picture_canvas.h"

namespace wheel_picture {

// The frames cover the wheel box inside, right of the wheel origin; the rows above the box's
// fill are background.
inline constexpr PixelRect kArea{22, 3, 137, 98};

inline constexpr int kPocketCount = 38;
// Pockets 0 and 19 are green; the others alternate red and black, pocket 1 red.
inline constexpr int kFirstGreenPocket = 0;
inline constexpr int kSecondGreenPocket = 19;

// Where pocket 0 starts, in pockets clockwise from the top, chosen so that every ball position
// lies well inside a pocket of its colour in both frames.
inline constexpr double kAtRestTurnPockets = 14.212;
// Two pockets on, every red or black pocket stands where one of its colour stood.
inline constexpr double kTurnedTurnPockets = kAtRestTurnPockets + 2.0;

// Colour numbers of the wheel.
inline constexpr int kBoxColor = 1;
inline constexpr int kGapColor = 0;
inline constexpr int kRedPocketColor = 2;
inline constexpr int kBlackPocketColor = 3;
inline constexpr int kGreenPocketColor = 1;
inline constexpr int kSeparatorColor = 0;

// Pocket colour of pocket k 0..37: 1 green, 2 red, 3 black.
int pocketColor(int pocket);

PictureCanvas drawWheelFrame(double turn_pockets);

}  // namespace wheel_picture
