// A blink alone makes a frame due only when something blinks and its phase changed, or when the
// line cursor moved; a moved cursor is drawn shown at once.
#include "platform/kit/timeline/shown_blink.h"

#include <gtest/gtest.h>

#include "platform/kit/timeline/present_timing.h"

namespace {

using present_timing::kBlinkPhaseMs;

TEST(ShownBlink, AFrameIsDueWhenTheBlinkingCursorChangesPhaseOrMoves) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setLineCursor(CellPosition{17, 10});
  ShownBlink blink;
  const auto start = ShownBlink::Clock::now();
  EXPECT_TRUE(blink.frameDue(screen, start));  // never shown yet
  EXPECT_TRUE(blink.presentPhase(screen, start));
  EXPECT_TRUE(blink.matters());
  EXPECT_FALSE(blink.frameDue(screen, start + kBlinkPhaseMs / 2));
  const auto hidden = start + kBlinkPhaseMs + kBlinkPhaseMs / 2;
  EXPECT_TRUE(blink.frameDue(screen, hidden));
  EXPECT_FALSE(blink.presentPhase(screen, hidden));
  EXPECT_EQ(blink.untilChange(hidden), start + 2 * kBlinkPhaseMs - hidden);

  // Typing moves the cursor in its hidden phase: due at once, and drawn shown.
  screen.setLineCursor(CellPosition{17, 11});
  const auto typed = hidden + kBlinkPhaseMs / 4;
  EXPECT_TRUE(blink.frameDue(screen, typed));
  EXPECT_TRUE(blink.presentPhase(screen, typed));
  EXPECT_FALSE(blink.frameDue(screen, typed + kBlinkPhaseMs / 2));
}

TEST(ShownBlink, NothingBlinkingMakesNoFrameDue) {
  ScreenServices screen;
  screen.setGraphicsMode();
  ShownBlink blink;
  const auto start = ShownBlink::Clock::now();
  blink.presentPhase(screen, start);
  EXPECT_FALSE(blink.matters());
  for (int phase = 1; phase <= 3; ++phase)
    EXPECT_FALSE(blink.frameDue(screen, start + kBlinkPhaseMs * phase));
}

}  // namespace
