// The first drawing and the redraw of the table, and the clearing of message box rows, read back
// from the screen.
#include "table/table_drawing.h"

#include <gtest/gtest.h>

#include "platform/kit/picture/screen_render.h"
#include "support/table_fixtures.h"
#include "support/text_grid.h"
#include "table/table_layout.h"

namespace {

using namespace table_layout;
using table_test::allPixels;

// The pixels of text rows 3 and 4, columns 26 to 33: the title's cells.
constexpr PixelRect kTitleCells{200, 16, 263, 31};
// The cells of the message box text area, rows 15 to 23, columns 3 to 17.
constexpr PixelRect kMessageCells{16, 112, 135, 183};

class TableDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    table_test::loadGamePictures(game().state);
    board_ = table_test::pictureAlone(kBoardOrigin.x, kBoardOrigin.y, game().state.boardImage);
    wheel_ = table_test::pictureAlone(kWheelOrigin.x, kWheelOrigin.y, game().state.wheelImage1);
  }
  Game& game() { return session_.game(); }
  ScreenServices& screen() { return session_.screen(); }
  void run(const std::function<void(Game&)>& body) {
    const table_test::Outcome outcome = table_test::runOn(session_, body);
    ASSERT_EQ(outcome.status, 0) << outcome.error;
  }
  std::string row(int r) { return text_grid::row(readTextGrid(session_.screen()), r); }
  static bool onFrame(int x, int y, const PixelRect& frame) {
    return frame.contains({x, y}) &&
           (x == frame.left || x == frame.right || y == frame.top || y == frame.bottom);
  }

  ScriptSession session_;
  ScreenServices board_;
  ScreenServices wheel_;
};

TEST_F(TableDrawing, FirstDrawingShowsBoardTitleAndFramesWithAFilledEmptyWheelBox) {
  // A patch already on the screen shows the board is combined with it by exclusive-or.
  screen().fillBox(150, 100, 169, 119, 3);
  run([](Game& game) { drawTableFirstTime(game); });
  const PixelRect patch{150, 100, 169, 119};
  EXPECT_TRUE(allPixels(screen(), patch, [&](int x, int y, int color) {
    return color == (3 ^ board_.pixelColor(x, y));
  }));
  EXPECT_TRUE(allPixels(screen(), kWheelBoxInside, [](int, int, int c) { return c == 1; }));
  EXPECT_TRUE(allPixels(screen(), kTitleInside, [&](int x, int y, int color) {
    return kTitleCells.contains({x, y}) || color == 1;
  }));
  EXPECT_EQ(row(3).substr(25, 8), " Quorva'");
  EXPECT_EQ(row(4).substr(25, 8), "Roulette");
  for (const PixelRect& frame : {kOuterFrame, kWheelBoxFrame, kMessageBoxFrame, kBoardBoxFrame,
                                 kTitleOuterFrame, kTitleInnerFrame})
    EXPECT_TRUE(allPixels(screen(), frame, [&](int x, int y, int color) {
      return !onFrame(x, y, frame) || color == kFrameColor;
    }));
  // Away from the patch and the title box, the board is the picture itself.
  EXPECT_TRUE(allPixels(screen(), {142, 120, 296, 186},
                        [&](int x, int y, int color) { return color == board_.pixelColor(x, y); }));
}

TEST_F(TableDrawing, RedrawWipesTheRoundButKeepsTheMessageBoxText) {
  run([](Game& game) {
    drawTableFirstTime(game);
    // A round on the table: markers on the board, a ball and a number over the wheel, a prompt.
    game.state.numberEntry = "17";
    drawInsideMarker(game);
    drawOutsideMarker(game, static_cast<int>(OutsideBet::Red));
    drawChip(game, 85, 88, kBallCircles, kBallColor);
    game.screen.setTextPosition(7, 8);
    game.screen.printText(" 17 ", true);
    game.screen.setTextPosition(15, 3);
    game.screen.printText("  Play Again?", true);
    redrawTable(game);
  });
  const PixelRect wheel_area{kWheelOrigin.x, kWheelOrigin.y, kWheelBoxInside.right,
                             kWheelBoxInside.bottom};
  EXPECT_TRUE(allPixels(screen(), wheel_area,
                        [&](int x, int y, int color) { return color == wheel_.pixelColor(x, y); }));
  EXPECT_TRUE(allPixels(
      screen(),
      {kWheelBoxInside.left, kWheelBoxInside.top, kWheelOrigin.x - 1, kWheelBoxInside.bottom},
      [](int, int, int c) { return c == kFillColor; }));
  // The whole board is the picture again, but for the title's frames and text; inside the
  // title frames the board's own pixels show, not the first drawing's fill.
  // Its bottom rail lies on the board box frame: the redraw puts the frames first, so there the
  // board shows, where the first drawing shows the frame.
  const PixelRect board_area{142, 4, 296, kBoardBoxFrame.bottom};
  EXPECT_TRUE(allPixels(screen(), board_area, [&](int x, int y, int color) {
    if (onFrame(x, y, kTitleOuterFrame) || onFrame(x, y, kTitleInnerFrame)) return color == 2;
    if (kTitleCells.contains({x, y})) return true;
    return color == board_.pixelColor(x, y);
  }));
  EXPECT_NE(screen().pixelColor(220, kBoardBoxFrame.bottom), kFrameColor);
  EXPECT_FALSE(allPixels(screen(), kTitleInside, [&](int x, int y, int color) {
    return kTitleCells.contains({x, y}) || color == 1;
  }));
  EXPECT_EQ(row(3).substr(25, 8), " Quorva'");
  EXPECT_EQ(row(4).substr(25, 8), "Roulette");
  EXPECT_EQ(row(15).substr(2, 15), "  Play Again?  ");
}

TEST_F(TableDrawing, ClearMessageBoxBlanksOnlyColumnsThreeToSeventeenOfItsRows) {
  screen().fillBox(0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1, 2);
  run([](Game& game) { clearMessageBox(game, 19, 19); });
  const PixelRect row19{kMessageCells.left, 144, kMessageCells.right, 151};
  EXPECT_TRUE(allPixels(screen(), {0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1},
                        [&](int x, int y, int color) {
                          return color == (row19.contains({x, y}) ? 0 : 2);
                        }));
  run([](Game& game) { clearMessageBox(game, 15, 23); });
  EXPECT_TRUE(allPixels(screen(), {0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1},
                        [&](int x, int y, int color) {
                          return color == (kMessageCells.contains({x, y}) ? 0 : 2);
                        }));
}

}  // namespace
