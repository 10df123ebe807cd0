// Let It Ride.
#include "game/game.h"

void offerLetItRide(Game&) {}
