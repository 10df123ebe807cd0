// The screen reader's text of the table screen, the opening's wide area and the closing notice.
#include "platform/web/live_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LiveText, MessageBoxWordsWithoutTheDrawingsBesideThem) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.drawBox(0, 0, 319, 199, 2);  // a frame through every row
  screen.setTextPosition(3, 26);
  screen.printText("Quorva'", false);  // the title: not in the message area
  screen.setTextPosition(15, 3);
  screen.printText(" Your Bet?", false);
  screen.setTextPosition(21, 3);
  screen.printText("Left =  $200", false);
  screen.setTextPosition(22, 3);
  screen.printText(" Bet =   $10", false);
  EXPECT_EQ(liveText(screen), "Your Bet?\nLeft = $200\nBet = $10");
}

TEST(LiveText, TheWideAreaOfTheOpeningReadsToItsLastColumn) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(14, 3);
  screen.printText("Instructions (Y/N)", false);
  screen.setTextPosition(23, 3);
  screen.printText(std::string(30, ' ') + "12345", false);
  screen.setTextPosition(24, 3);
  screen.printText("not in the area", false);
  EXPECT_EQ(liveText(screen), "Instructions (Y/N)\n12345");
}

TEST(LiveText, TheWholeTextScreenInTextMode) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextPosition(2, 8);
  screen.printText("Thanks for playing", false);
  screen.setTextPosition(25, 30);
  screen.printText("Hit a key", false);
  EXPECT_EQ(liveText(screen), "Thanks for playing\nHit a key");
}

}  // namespace
