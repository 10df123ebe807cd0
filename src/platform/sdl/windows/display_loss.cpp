// The end of the game when its display goes: on Windows the desktop does not go away under a
// running program, so there is nothing to watch.
#include "platform/sdl/display_loss.h"

void endGameWhenDisplayGoes() {}
