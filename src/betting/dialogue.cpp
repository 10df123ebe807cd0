// The moves of every dialogue in the message box.
#include "betting/dialogue.h"

#include "game/answer_keys.h"

namespace {

// The longest line is what fits in the message box (this game's own choice), so that typing
// never reaches the board or the frames.
constexpr LineField kMessageBoxField{table_layout::kMessageBoxColumn,
                                     table_layout::kMessageBoxLastColumn};

}  // namespace

void writeAt(Game& game, const TextAt& at) {
  printLineAt(game.screen, at);
}

void writeAll(Game& game, std::span<const TextAt> texts) {
  printLines(game.screen, texts);
}

std::string readLineAt(Game& game, const CellAt& at) {
  game.screen.setTextPosition(at.row, at.column);
  return game.system.readLine(kMessageBoxField);
}

void clearWholeMessageBox(Game& game) {
  clearMessageBox(game, kMessageBoxFirstRow, kMessageBoxLastRow);
}

bool askYesNo(Game& game) {
  return waitForLetter(game.system, "YN") == 'Y';
}
