// Settlement: the number over the wheel, the payouts, the round's figures, Play Again and the
// fresh bankroll after going broke.
#include <array>
#include <string_view>

#include "betting/dialogue.h"
#include "betting/payouts.h"
#include "game/game.h"
#include "game/game_tunes.h"

namespace {

// The plaque in the wheel's number window: four characters on each of three rows.
constexpr int kPlaqueColumn = 8;
constexpr int kPlaqueTopRow = 6;
constexpr int kPlaqueNumberRow = 7;
constexpr int kPlaqueBottomRow = 8;
constexpr std::string_view kPlaqueBlank = "    ";
constexpr std::string_view kPlaqueZero = "  0 ";
constexpr std::string_view kPlaqueDoubleZero = " 00 ";
constexpr int kOneDigitBelow = 10;

struct FigureLine {
  int row = 0;
  int label_column = 0;
  std::string_view label;
  int field_column = 0;
};
constexpr FigureLine kBetLine{15, 5, "Bet ", 9};
constexpr FigureLine kWonLine{17, 5, "Won ", 9};
constexpr FigureLine kLeftLine{19, 4, "Left", 9};
constexpr std::string_view kFigureFormat = "$$####";

constexpr std::array<TextAt, 2> kPlayAgain = {{
    {22, 3, "  Play Again?"},
    {23, 3, "    (Y/N)"},
}};
constexpr TextAt kBroke{15, 6, "Your Broke"};

void showPlaque(Game& game) {
  const int number = game.state.winningNumber;
  writeAt(game, {kPlaqueTopRow, kPlaqueColumn, kPlaqueBlank});
  writeAt(game, {kPlaqueBottomRow, kPlaqueColumn, kPlaqueBlank});
  if (number == kNumberZero) {
    writeAt(game, {kPlaqueNumberRow, kPlaqueColumn, kPlaqueZero});
  } else if (number == kNumberDoubleZero) {
    writeAt(game, {kPlaqueNumberRow, kPlaqueColumn, kPlaqueDoubleZero});
  } else {
    // The number form is a blank, the digits and a blank; one digit gets a blank more in front.
    game.screen.setTextPosition(kPlaqueNumberRow, kPlaqueColumn);
    if (number < kOneDigitBelow) game.screen.printText(" ", false);
    game.screen.printNumber(number);
  }
}

// Pays the winning stakes into `winnings` and keeps them for Let It Ride; the others are lost.
void payStakes(GameState& state) {
  for (int i = 1; i <= kInsideCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (i == state.winningNumber && state.insideBets[index] > 0) {
      state.winnings += kInsideMultiplier * state.insideBets[index];
      state.rideInsideBets[index] = state.insideBets[index];
    } else {
      state.insideBets[index] = 0;
      state.rideInsideBets[index] = 0;
    }
  }
  for (int k = 1; k <= kOutsideCount; ++k) {
    const auto index = static_cast<std::size_t>(k);
    const auto bet = static_cast<OutsideBet>(k);
    if (state.outsideBets[index] > 0 && outsideBetWins(bet, state.winningNumber, state.traits)) {
      state.winnings += outsideMultiplier(bet) * state.outsideBets[index];
      state.rideOutsideBets[index] = state.outsideBets[index];
    } else {
      state.rideOutsideBets[index] = 0;
      state.outsideBets[index] = 0;
    }
  }
}

void writeFigure(Game& game, const FigureLine& line, Amount value) {
  writeAt(game, {line.row, line.label_column, line.label});
  game.screen.setTextPosition(line.row, line.field_column);
  game.screen.printNumberField(kFigureFormat, value);
}

void showPlayAgainQuestion(Game& game) {
  writeAll(game, kPlayAgain);
}

}  // namespace

void settleRound(Game& game) {
  GameState& state = game.state;
  showPlaque(game);
  payStakes(state);

  clearWholeMessageBox(game);
  writeFigure(game, kBetLine, state.totalBet);
  writeFigure(game, kWonLine, state.winnings);
  state.money = state.money - state.totalBet + state.winnings;
  state.lastWinnings = state.winnings;
  writeFigure(game, kLeftLine, state.money);

  const bool broke_even_or_better = state.winnings >= state.totalBet;
  game.music.playTune(broke_even_or_better ? game_tunes::kWin : game_tunes::kLose,
                      state.musicChoice);

  if (state.money > 0) {
    showPlayAgainQuestion(game);
    if (!askYesNo(game)) endGame(game);
    clearWholeMessageBox(game);
    return;
  }

  clearWholeMessageBox(game);
  writeAt(game, kBroke);
  showPlayAgainQuestion(game);
  if (!askYesNo(game)) endGame(game);
  // A fresh bankroll, and no Let It Ride step in the next round.
  state.money = kStartingMoney;
  state.rideArmed.clear();
  state.insideBets.fill(0);
  state.outsideBets.fill(0);
  clearWholeMessageBox(game);
}
