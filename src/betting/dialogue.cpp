// The moves of every dialogue in the message box.
#include "betting/dialogue.h"

#include "game/answer_keys.h"

void writeAt(Game& game, const TextAt& at) {
  printLineAt(game.screen, at);
}

void writeAll(Game& game, std::span<const TextAt> texts) {
  printLines(game.screen, texts);
}

void clearWholeMessageBox(Game& game) {
  clearMessageBox(game, kMessageBoxFirstRow, kMessageBoxLastRow);
}

bool askYesNo(Game& game) {
  return waitForLetter(game.system, "YN") == 'Y';
}
