// Let It Ride: at the start of a round, put the stakes that won the round before back on the
// table, or wipe them.
#include "betting/let_it_ride.h"

#include <array>
#include <string>
#include <string_view>

#include "betting/amount_rules.h"
#include "betting/dialogue.h"
#include "game/game.h"

namespace {

constexpr std::string_view kArmed = "N";
constexpr int kOfferLastRow = 16;

constexpr std::array<TextAt, 2> kOffer = {{
    {15, 3, "  Let It Ride?"},
    {16, 3, "     <Y/N>"},
}};

Amount carriedTotal(const GameState& state) {
  Amount total = 0;
  for (int i = 1; i <= kInsideCount; ++i)
    total += state.rideInsideBets[static_cast<std::size_t>(i)];
  for (int k = 1; k <= kOutsideCount; ++k) {
    total += state.rideOutsideBets[static_cast<std::size_t>(k)];
  }
  return total;
}

// The text drawInsideMarker reads for insideBets index `index`.
std::string insideEntryText(int index) {
  if (index == kNumberZero) return "0";
  if (index == kNumberDoubleZero) return "00";
  return SystemServices::numberText(index);
}

void carry(Game& game) {
  GameState& state = game.state;
  // Markers go down in the order 1..36, 0, 00, then Black..Column3.
  for (int i = 1; i <= kInsideCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    state.insideBets[index] = state.rideInsideBets[index];
    if (state.insideBets[index] > 0) {
      state.numberEntry = insideEntryText(i);
      drawInsideMarker(game);
    }
  }
  for (int k = 1; k <= kOutsideCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    state.outsideBets[index] = state.rideOutsideBets[index];
    if (state.outsideBets[index] > 0) drawOutsideMarker(game, k);
  }
  // The carried stakes are the winning ones, all above 0: the round total is their sum.
  state.totalBet += carriedTotal(state);
  clearMessageBox(game, kMessageBoxFirstRow, kOfferLastRow);
  state.ride = "Y";
}

void wipe(Game& game) {
  GameState& state = game.state;
  state.insideBets.fill(0);
  state.rideInsideBets.fill(0);
  state.outsideBets.fill(0);
  state.rideOutsideBets.fill(0);
  clearMessageBox(game, kMessageBoxFirstRow, kOfferLastRow);
  state.ride = "N";
  state.lastWinnings = 0;
}

}  // namespace

bool letItRideOffered(Amount last_winnings, Amount money, Amount carried_total) {
  return last_winnings > 0 && money >= last_winnings && withinHouseLimit(money, carried_total);
}

void offerLetItRide(Game& game) {
  GameState& state = game.state;
  if (state.rideArmed != kArmed) {
    // The first round of a game, or after a fresh bankroll: only arm the offer for later rounds.
    state.rideArmed = kArmed;
    return;
  }
  if (!letItRideOffered(state.lastWinnings, state.money, carriedTotal(state))) {
    wipe(game);
    return;
  }
  clearWholeMessageBox(game);
  writeAll(game, kOffer);
  if (askYesNo(game)) {
    carry(game);
  } else {
    wipe(game);
  }
}
