// Loading the three picture files.
#include "game/game.h"

void loadWheelImages(Game&) {}
void loadBoard(Game&) {}
