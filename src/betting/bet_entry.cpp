// Bet entry in the message box.
#include "game/game.h"

void takeBets(Game& game) { endGame(game); }
