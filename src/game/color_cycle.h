// The fixed cycle of the ten colour schemes the player steps through at the opening.
#pragma once

struct ColorScheme {
  int background = 0;  // 0..4: black, blue, green, cyan, red
  int palette = 0;     // 0 or 1
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// The scheme after `scheme`: the next background, and the other palette each time the
// backgrounds wrap round, so that all ten pairs come up before the first one returns.
ColorScheme nextColorScheme(ColorScheme scheme);
