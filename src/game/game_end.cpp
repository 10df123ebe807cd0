// The game end: the summary against the starting bankroll, the closing notice, the exit.
#include "game/game.h"

void endGame(Game& game) { game.system.exitProgram(); }
