// A blink alone makes a frame due only when something blinks and its phase changed; a moved
// cursor is a change of the screen and is drawn shown at once; the phase is the host's.
#include "platform/kit/timeline/shown_blink.h"

#include <gtest/gtest.h>

#include "platform/kit/timeline/present_timing.h"

namespace {

using std::chrono::milliseconds;

// A host's present: the phase drawn in, and the screen marked presented.
bool present(ShownBlink& blink, ScreenServices& screen, ShownBlink::Clock::time_point now) {
  const bool visible = blink.presentPhase(screen, now);
  screen.markPresented();
  return visible;
}

TEST(ShownBlink, AFrameIsDueWhenTheBlinkingCursorChangesPhaseOrMoves) {
  // The window's and page's blink, and the terminal's slower one.
  for (const milliseconds phase : {present_timing::kBlinkPhaseMs, milliseconds(500)}) {
    SCOPED_TRACE(phase.count());
    ScreenServices screen;
    screen.setGraphicsMode();
    screen.setLineCursor(CellPosition{17, 10});
    ShownBlink blink(phase);
    const auto start = ShownBlink::Clock::now();
    EXPECT_TRUE(present(blink, screen, start));
    EXPECT_TRUE(blink.matters());
    EXPECT_FALSE(blink.frameDue(start + phase / 2));
    const auto hidden = start + phase + phase / 2;
    EXPECT_TRUE(blink.frameDue(hidden));
    EXPECT_FALSE(present(blink, screen, hidden));
    EXPECT_EQ(blink.untilChange(hidden), start + 2 * phase - hidden);

    // Typing moves the cursor in its hidden phase: the screen changed, and it is drawn shown.
    screen.setLineCursor(CellPosition{17, 11});
    EXPECT_TRUE(screen.changedSincePresented());
    const auto typed = hidden + phase / 4;
    EXPECT_TRUE(present(blink, screen, typed));
    EXPECT_FALSE(blink.frameDue(typed + phase / 2));
    EXPECT_TRUE(blink.frameDue(typed + phase));
  }
}

TEST(ShownBlink, ACursorTheDisplayBlinksMakesNoFrameDueButBlinkingTextStillDoes) {
  ScreenServices screen;
  screen.setTextMode();
  screen.setLineCursor(CellPosition{17, 10});
  ShownBlink blink(present_timing::kBlinkPhaseMs, CursorBlink::ByDisplay);
  const auto start = ShownBlink::Clock::now();
  present(blink, screen, start);
  EXPECT_FALSE(blink.matters());
  EXPECT_FALSE(blink.frameDue(start + present_timing::kBlinkPhaseMs * 3 / 2));

  screen.setTextColor(18, 0);  // green, blinking
  screen.printText("x", false);
  present(blink, screen, start);
  EXPECT_TRUE(blink.matters());
  EXPECT_TRUE(blink.frameDue(start + present_timing::kBlinkPhaseMs * 3 / 2));
}

TEST(ShownBlink, NothingBlinkingMakesNoFrameDue) {
  ScreenServices screen;
  screen.setGraphicsMode();
  ShownBlink blink;
  const auto start = ShownBlink::Clock::now();
  present(blink, screen, start);
  EXPECT_FALSE(blink.matters());
  for (int phase = 1; phase <= 3; ++phase)
    EXPECT_FALSE(blink.frameDue(start + present_timing::kBlinkPhaseMs * phase));
}

}  // namespace
