// Money in whole dollars.
// Departure: wider than the original 16 bits, so that no bankroll or payout wraps.
#pragma once

#include <cstdint>

using Amount = std::int64_t;
