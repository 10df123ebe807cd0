// The game end: the summary against the starting bankroll, the closing notice, the exit.
#include <string_view>

#include "game/answer_keys.h"
#include "game/closing_notice.h"
#include "game/game.h"
#include "game/game_result.h"
#include "game/game_tunes.h"
#include "game/text_lines.h"
#include "table/table_layout.h"

namespace {

// Ends the program from the graphics table: it compares the money with the starting bankroll,
// shows one of three summaries in the message box, then switches to text mode for the closing
// notice. Each of the two screens stays until a key arrives. The summary helpers draw through the
// shared Game and get the final spin from spinWheel; control never goes back to the caller.
constexpr int kFinalSpinTurns = 15;
constexpr int kSummaryPauseCounts = 1000;
constexpr int kSummaryColumn = 3;
constexpr int kHeadlineRow = 15;
constexpr int kAmountRow = 17;
constexpr int kAnyKeyRow = 23;

// The plaque over the wheel's number window: a word between two blank rows.
constexpr int kPlaqueColumn = 6;
constexpr int kPlaqueTopRow = 6;
constexpr int kPlaqueWordRow = 7;
constexpr int kPlaqueBottomRow = 8;
// Eight blanks, as wide as " Winner " and " Loser! ", so the three rows form an even block.
constexpr std::string_view kPlaqueBlanks = "        ";

void showWinnerPlaque(Game& game, std::string_view word) {
  printLineAt(game.screen, kPlaqueTopRow, kPlaqueColumn, kPlaqueBlanks);
  printLineAt(game.screen, kPlaqueBottomRow, kPlaqueColumn, kPlaqueBlanks);
  printLineAt(game.screen, kPlaqueWordRow, kPlaqueColumn, word);
}

// `amount` is expected to be positive, so callers subtract in the order that suits the result. The
// number brings its own blanks, as in "You Won $ 50 ".
void showAmount(Game& game, std::string_view label, Amount amount) {
  game.screen.setTextPosition(kAmountRow, kSummaryColumn);
  game.screen.printText(label, false);
  game.screen.printNumber(amount);
}

// The turn count goes through the state, since spinWheel takes nothing but the game. Overwriting
// it does no harm to later rounds, as none follow.
void finalSpin(Game& game) {
  game.state.spinTurns = kFinalSpinTurns;
  spinWheel(game);
}

void playTune(Game& game, std::string_view tune) {
  game.music.playTune(tune, game.state.musicChoice);
}

// The amount is held back until the wheel has turned and the plaque is up.
void celebrateWin(Game& game) {
  printLineAt(game.screen, kHeadlineRow, kSummaryColumn, "Congratulations");
  finalSpin(game);
  showWinnerPlaque(game, " Winner ");
  playTune(game, game_tunes::kWin);
  showAmount(game, "You Won $", game.state.money - kStartingMoney);
  playTune(game, game_tunes::kWin);
}

// No spin, plaque or amount here, and the win tune is played once instead of twice.
void noteBreakEven(Game& game) {
  printLineAt(game.screen, kHeadlineRow, kSummaryColumn, " You Broke Even");
  playTune(game, game_tunes::kWin);
}

// Unlike a win, the amount comes before the spin.
void lamentLoss(Game& game) {
  printLineAt(game.screen, kHeadlineRow, kSummaryColumn, "  Too Bad!");
  showAmount(game, "You Lost $", kStartingMoney - game.state.money);
  finalSpin(game);
  showWinnerPlaque(game, " Loser! ");
  playTune(game, game_tunes::kLose);
  playTune(game, game_tunes::kLose);
}

void showClosingNotice(Game& game) {
  for (const NoticeLine& line : closingNotice()) {
    game.screen.setTextPosition(line.row, line.column);
    // A line without a colour keeps the one before it: the cyan set at row 4 holds through row 14.
    if (line.color) game.screen.setTextColor(*line.color, kNoticeBackgroundColor);
    game.screen.printText(line.text, true);
  }
}

}  // namespace

// Callers rely on this not returning: settleRound has no return after a "no" and would go on to
// set up the next round.
void endGame(Game& game) {
  clearMessageBox(game, table_layout::kMessageBoxFirstRow, table_layout::kMessageBoxLastRow);
  switch (judgeGameResult(game.state.money)) {
    case GameResult::Won:
      celebrateWin(game);
      break;
    case GameResult::BrokeEven:
      noteBreakEven(game);
      break;
    case GameResult::Lost:
      lamentLoss(game);
      break;
  }
  game.system.pause(kSummaryPauseCounts);
  printLineAt(game.screen, kAnyKeyRow, kSummaryColumn, "Hit the Any Key");
  // A key typed ahead ends this wait at once, and the keys after it stay for the wait at the
  // notice.
  waitForAnyKey(game.system);

  // The mode changes first, because the notice is laid out for the 80-column text screen.
  game.screen.setTextMode();
  game.screen.setTextColor(kNoticeStartColor, kNoticeBackgroundColor);
  showClosingNotice(game);
  waitForAnyKey(game.system);

  game.screen.clearScreen();
  game.system.exitProgram();
}
