// The spine of the game: start-up, the endless round cycle, the winning-number draw.
#include "game/game.h"
#include "game/game_tunes.h"
#include "game/text_lines.h"
#include "table/table_layout.h"

namespace {

// floor(scale * r) + offset, the shape of every turn count and draw of the game.
int drawTurns(Game& game, double scale, double offset_inside, int offset_outside) {
  const double r = game.system.randomFraction();
  // The cast follows the flooring, and the outer offset is added to the whole number. With scale
  // 38, inner offset 0 and outer offset 1, a fraction of 0.5 gives 19 + 1 = 20, and 0 gives 1.
  return static_cast<int>(SystemServices::integerPart(scale * r + offset_inside)) + offset_outside;
}

}  // namespace

void clearWideArea(Game& game, int first_row, int last_row) {
  blankRows(game.screen, first_row, last_row, table_layout::kWideAreaColumn,
            table_layout::kWideAreaWidth);
}

void playSpinTune(Game& game) {
  game.music.playMusic(game_tunes::kSpinFirstPhrase);
  game.music.playMusic(game_tunes::kSpinSecondPhrase);
}

void pickWinningNumber(Game& game) {
  game.system.reseedFromClock();
  game.state.winningNumber = drawTurns(game, 38.0, 0.0, 1);
  // The draw is made even when a rigged number then replaces it, so the draws that follow come
  // from the same place in the random sequence either way.
  if (!game.riggedNumbers.empty()) {
    game.state.winningNumber = game.riggedNumbers.front();
    game.riggedNumbers.pop_front();
  }
}

void startGame(Game& game) {
  GameState& state = game.state;
  state.insideBets.fill(0);
  state.outsideBets.fill(0);
  state.money = kStartingMoney;

  game.screen.setGraphicsMode();
  game.screen.setColorScheme(0, 0);
  loadWheelImages(game);
  loadBoard(game);

  game.system.reseedFromClock();
  state.spinTurns = drawTurns(game, 35.0, 1.0, 0);
  spinWheel(game);

  showWelcome(game);

  game.system.reseedFromClock();
  state.spinTurns = drawTurns(game, 15.0, 1.0, 0);
  spinWheel(game);

  clearWideArea(game, 14, 23);
  state.background = 0;
  state.palette = 0;
  chooseColorScheme(game);
  chooseMusic(game);

  game.screen.setGraphicsMode();
  // The scheme is set again from the state because the mode has just been set anew; the table is
  // then drawn on a cleared screen.
  game.screen.setColorScheme(state.background, state.palette);
  game.screen.clearScreen();
  redrawTable(game);

  if (state.musicChoice == "Y") playSpinTune(game);
  state.spinTurns = drawTurns(game, 25.0, 0.0, 5);
  spinWheel(game);
}

void playRound(Game& game) {
  GameState& state = game.state;
  takeBets(game);
  if (state.musicChoice == "Y") playSpinTune(game);
  // The number must be known before its traits are computed, and winnings start from zero before
  // the round is settled. The turn count is a separate draw that continues from the seed set here.
  pickWinningNumber(game);
  state.winnings = 0;
  computeNumberTraits(game);
  state.spinTurns = drawTurns(game, 25.0, 0.0, 5);
  spinWheel(game);
  settleRound(game);
  redrawTable(game);
}

void runGame(Game& game) {
  startGame(game);
  // Nothing here leaves the loop: it ends only when a call inside throws or ends the process.
  for (;;) playRound(game);
}
