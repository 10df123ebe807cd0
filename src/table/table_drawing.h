// Drawing the table screen: the frames, boxes and title around the board and wheel pictures.
#pragma once

#include "game/game.h"

// The table as loadBoard first shows it: board (exclusive-or onto the blank screen) and title
// box first, then the frames, and the wheel box filled with no wheel in it yet.
void drawTableFirstTime(Game& game);
