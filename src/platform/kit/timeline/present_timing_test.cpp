// When a real-time host presents: blinking, animation frames and how long it sleeps.
#include "platform/kit/timeline/present_timing.h"

#include <gtest/gtest.h>

namespace {

using namespace present_timing;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(PresentTiming, BlinkAlternatesPhasesAndCountsDownToTheNextChange) {
  EXPECT_TRUE(blinkVisible(milliseconds(0)));
  EXPECT_TRUE(blinkVisible(kBlinkPhaseMs - milliseconds(1)));
  EXPECT_FALSE(blinkVisible(kBlinkPhaseMs));
  EXPECT_FALSE(blinkVisible(2 * kBlinkPhaseMs - milliseconds(1)));
  EXPECT_TRUE(blinkVisible(2 * kBlinkPhaseMs));
  EXPECT_EQ(untilBlinkChange(milliseconds(0)), kBlinkPhaseMs);
  EXPECT_EQ(untilBlinkChange(kBlinkPhaseMs + milliseconds(7)), kBlinkPhaseMs - milliseconds(7));
  // A whole blink (shown, then hidden) lasts a little over half a second: about twice a second.
  EXPECT_GT(2 * kBlinkPhaseMs, milliseconds(450));
  EXPECT_LT(2 * kBlinkPhaseMs, milliseconds(600));
}

TEST(PresentTiming, OnlyConsecutivePutsAtOnePlaceAreAnimationFrames) {
  const PicturePlace wheel{22, 3};
  const PicturePlace board{142, 4};
  EXPECT_FALSE(isAnimationFrame(std::nullopt, wheel));  // the first picture of the run
  EXPECT_FALSE(isAnimationFrame(board, wheel));         // table drawing: board, then wheel
  EXPECT_FALSE(isAnimationFrame(wheel, board));
  EXPECT_TRUE(isAnimationFrame(wheel, wheel));  // the spin's frames
  EXPECT_FALSE(isAnimationFrame(PicturePlace{22, 4}, wheel));
}

TEST(PresentTiming, WaitEndsAtTheFirstThingThatMustBeShown) {
  const struct {
    WaitSituation situation;
    milliseconds timeout;
  } cases[] = {
      {{false, milliseconds(5), false, milliseconds(100)}, kIdleWaitMs},  // nothing to show
      {{true, milliseconds(5), false, milliseconds(100)}, milliseconds(5)},
      {{false, milliseconds(5), true, milliseconds(100)}, milliseconds(100)},
      {{true, milliseconds(30), true, milliseconds(10)}, milliseconds(10)},
      {{true, milliseconds(-3), true, milliseconds(10)}, milliseconds(0)},  // slot already open
      {{false, milliseconds(0), true, milliseconds(900)}, kIdleWaitMs},
  };
  for (const auto& c : cases) EXPECT_EQ(waitTimeout(c.situation), c.timeout);
}

}  // namespace
