// The rules of the wheel animation: where a fleck lands and whether it shows, and which ball
// positions a result's colour allows.
#pragma once

#include <string_view>

#include "table/table_layout.h"

// The fleck position from two random fractions 0 <= r < 1: x 26..125, y 6..93.
PixelPoint fleckPosition(double r1, double r2);

// A fleck is drawn on any pixel not of colour 0, and anywhere in the hub rectangle.
bool fleckShows(int pixel_color, PixelPoint at);

// Ball position 1..7 from a random fraction 0 <= r < 1.
int ballPositionFromFraction(double r);

// "R" allows positions 4 to 7, "B" positions 1 to 3, any other colour text every position.
bool ballPositionAllowed(std::string_view color, int position);
