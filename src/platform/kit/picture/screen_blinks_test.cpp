// The window keeps redrawing for blinking only while something on the screen blinks.
#include <gtest/gtest.h>

#include "platform/kit/picture/screen_render.h"
#include "platform/screen_services.h"

namespace {

TEST(ScreenBlinks, TheLineCursorBlinksInGraphicsMode) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setTextPosition(15, 6);
  screen.printText("Your Bet?", true);
  EXPECT_FALSE(screenBlinks(screen));
  screen.setLineCursor(CellPosition{17, 10});
  EXPECT_TRUE(screenBlinks(screen));
  EXPECT_FALSE(textBlinks(screen));
  screen.setLineCursor(std::nullopt);
  EXPECT_FALSE(screenBlinks(screen));
}

TEST(ScreenBlinks, TextModeBlinksWhileAnyCharacterHasABlinkingColour) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setTextColor(3, 0);
  screen.setTextPosition(4, 8);
  screen.printText("steady", true);
  EXPECT_FALSE(screenBlinks(screen));
  screen.setTextColor(18, 0);  // green, blinking
  screen.setTextPosition(25, 80);
  screen.printText("x", false);  // the very last cell counts too
  EXPECT_TRUE(screenBlinks(screen));
  EXPECT_TRUE(textBlinks(screen));
  screen.setTextColor(3, 0);
  screen.clearScreen();
  EXPECT_FALSE(screenBlinks(screen));
}

}  // namespace
