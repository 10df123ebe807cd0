// The decision behind the Let It Ride offer.
#pragma once

#include "platform/amount.h"

// The offer is made when the round before paid something, the bankroll covers those winnings, and
// the carried stakes (`carried_total`) stay within the house limit if they win again.
bool letItRideOffered(Amount last_winnings, Amount money, Amount carried_total);
