// The wheel spin animation and the ball.
#include "game/game.h"

void spinWheel(Game&) {}
