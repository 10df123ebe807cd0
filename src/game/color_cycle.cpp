// The fixed cycle of the ten colour schemes the player steps through at the opening.
#include "game/color_cycle.h"

namespace {
constexpr int kBackgroundCount = 5;
}  // namespace

ColorScheme nextColorScheme(ColorScheme scheme) {
  ++scheme.background;
  if (scheme.background == kBackgroundCount) {
    scheme.background = 0;
    scheme.palette = scheme.palette == 0 ? 1 : 0;
  }
  return scheme;
}
