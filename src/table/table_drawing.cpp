// Drawing the table: frames, boxes, title, board and wheel pictures; clearing the message box.
#include "table/table_drawing.h"

#include "game/text_lines.h"
#include "table/picture_files.h"
#include "table/table_layout.h"

namespace {

using namespace table_layout;

void outline(Game& game, const PixelRect& rect) {
  game.screen.drawBox(rect.left, rect.top, rect.right, rect.bottom, kFrameColor);
}

void filled(Game& game, const PixelRect& rect) {
  game.screen.fillBox(rect.left, rect.top, rect.right, rect.bottom, kFillColor);
}

void printTitle(Game& game) {
  game.screen.setTextPosition(kTitleFirstRow, kTitleColumn);
  game.screen.printText(kTitleFirstLine, true);
  game.screen.setTextPosition(kTitleFirstRow + 1, kTitleColumn);
  game.screen.printText(kTitleSecondLine, true);
}

void drawFrames(Game& game) {
  outline(game, kOuterFrame);
  outline(game, kWheelBoxFrame);
  outline(game, kMessageBoxFrame);
  outline(game, kBoardBoxFrame);
  filled(game, kWheelBoxInside);
}

}  // namespace

void drawTableFirstTime(Game& game) {
  putGamePicture(game, GamePicture::Board, PutMode::Xor);
  outline(game, kTitleOuterFrame);
  outline(game, kTitleInnerFrame);
  filled(game, kTitleInside);
  printTitle(game);
  drawFrames(game);
}

void redrawTable(Game& game) {
  // Frames first, then the pictures over them: the board copied over the round's markers and the
  // wheel at rest over the ball; the title box keeps the board's own pixels inside its frames.
  drawFrames(game);
  putGamePicture(game, GamePicture::Board, PutMode::Copy);
  outline(game, kTitleOuterFrame);
  outline(game, kTitleInnerFrame);
  putGamePicture(game, GamePicture::WheelAtRest, PutMode::Copy);
  printTitle(game);
}

void clearMessageBox(Game& game, int first_row, int last_row) {
  blankRows(game.screen, first_row, last_row, kMessageBoxColumn, kMessageBoxWidth);
}
