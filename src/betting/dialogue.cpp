// The moves of every dialogue in the message box.
#include "betting/dialogue.h"

void writeAt(Game& game, const TextAt& at) {
  game.screen.setTextPosition(at.row, at.column);
  game.screen.printText(at.text, true);
}

void writeAll(Game& game, std::span<const TextAt> texts) {
  for (const TextAt& at : texts) writeAt(game, at);
}

void clearWholeMessageBox(Game& game) {
  clearMessageBox(game, kMessageBoxFirstRow, kMessageBoxLastRow);
}

bool askYesNo(Game& game) {
  for (;;) {
    const Key key = game.system.pollKey();
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n") return false;
  }
}
