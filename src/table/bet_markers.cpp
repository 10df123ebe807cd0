// Bet markers on the board.
#include "game/game.h"

void drawChip(Game&, int, int, int, int) {}
void drawInsideMarker(Game&) {}
void drawOutsideMarker(Game&, int) {}
