// Drawing the table: frames, boxes, title, board and wheel pictures; clearing the message box.
#include <string>

#include "game/game.h"

void redrawTable(Game&) {}
void clearMessageBox(Game& game, int first_row, int last_row) {
  const std::string blanks(15, ' ');
  for (int row = first_row; row <= last_row; ++row) {
    game.screen.setTextPosition(row, 3);
    game.screen.printText(blanks, true);
  }
}
