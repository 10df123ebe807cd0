// Properties of the winning number.
#include "game/game.h"

void computeNumberTraits(Game&) {}
