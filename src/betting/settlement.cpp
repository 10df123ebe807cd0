// Settlement and the Play Again question.
#include "game/game.h"

void settleRound(Game&) {}
