// The presentation timeline on a virtual clock: wheel frames at their pace, flicker states for a
// frame, presents at most once a frame.
#include "platform/kit/timeline/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kit/timeline/tick_clock.h"

namespace {

class VirtualPresentation : public PresentationHost {
 public:
  std::int64_t timelineTicks() override { return now_ticks; }
  // Wakes at the first multiple of `wake_step_ticks` from `tick` on, as a throttled timer does.
  void waitUntilTimelineTick(std::int64_t tick) override {
    if (tick <= now_ticks) return;
    now_ticks = (tick + wake_step_ticks - 1) / wake_step_ticks * wake_step_ticks;
  }
  bool framePending() override { return screen.changedSincePresented(); }
  void present() override {
    // A host that cannot draw until `draws_from_tick` (a hidden page) shows nothing before.
    if (now_ticks < draws_from_tick) return;
    screen.markPresented();
    presented_at.push_back(now_ticks);
  }

  std::int64_t now_ticks = 1000;
  std::int64_t draws_from_tick = 0;
  std::int64_t wake_step_ticks = 1;
  std::vector<std::int64_t> presented_at;
  ScreenServices screen;
};

// A one-pixel picture record, put where a frame of the wheel would go.
const std::vector<std::uint8_t> kDot = {2, 0, 1, 0, 0xC0};

TEST(FramePacer, WheelFramesStayUpTheirPaceFromTheFirstFrame) {
  for (const int turns : {1, 5, 29}) {
    SCOPED_TRACE(turns);
    VirtualPresentation host;
    FramePacer pacer(host.screen, host);
    host.screen.putPicture(22, 3, kDot, PutMode::Copy);  // the wheel at rest, from the table
    const std::int64_t start = host.now_ticks;
    for (int frame = 0; frame < 2 * turns; ++frame)
      host.screen.putPicture(22, 3, kDot, PutMode::Copy);
    EXPECT_EQ(host.now_ticks - start, (2 * turns - 1) * pacing::kWheelFrameTicks);
    ASSERT_EQ(host.presented_at.size(), static_cast<std::size_t>(2 * turns));
    for (std::size_t i = 1; i < host.presented_at.size(); ++i)
      EXPECT_EQ(host.presented_at[i] - host.presented_at[i - 1], pacing::kWheelFrameTicks);
  }
}

// About one second in ticks: the step of a hidden page's timers.
constexpr std::int64_t kThrottledWakeTicks = 585;

// A spin lasts as long when the host wakes late or cannot draw: frames that fell due meanwhile
// are not waited for again, so the timeline keeps its ticks from the spin's start.
TEST(FramePacer, ASpinKeepsItsLengthWhenTheHostWakesLateOrCannotDraw) {
  const struct {
    std::int64_t wake_step_ticks;
    std::int64_t draws_from_tick;
  } hosts[] = {{kThrottledWakeTicks, 0}, {1, 1600}, {kThrottledWakeTicks, 100000}};
  for (const auto& setup : hosts) {
    SCOPED_TRACE(setup.wake_step_ticks);
    VirtualPresentation host;
    host.now_ticks = 1170;  // on a throttled wake, as a spin's first frame is
    host.wake_step_ticks = setup.wake_step_ticks;
    host.draws_from_tick = setup.draws_from_tick;
    FramePacer pacer(host.screen, host);
    host.screen.putPicture(22, 3, kDot, PutMode::Copy);  // the wheel at rest
    const std::int64_t start = host.now_ticks;
    const int frames = 40;
    for (int frame = 0; frame < frames; ++frame) host.screen.putPicture(22, 3, kDot, PutMode::Copy);
    const std::int64_t length = host.now_ticks - start;
    EXPECT_GE(length, (frames - 1) * pacing::kWheelFrameTicks);
    EXPECT_LT(length, (frames - 1) * pacing::kWheelFrameTicks + setup.wake_step_ticks);
  }
}

// A late wake at the end of one animation is not caught up in the next, even when the key that
// starts it comes at once: the new spin lasts its whole length.
TEST(FramePacer, AnAnimationAfterAKeyWaitDoesNotCatchUpAnEarlierLateWake) {
  VirtualPresentation host;
  host.wake_step_ticks = 80;  // each wait ends up to 80 ticks late
  FramePacer pacer(host.screen, host);
  for (int frame = 0; frame < 3; ++frame) host.screen.putPicture(22, 3, kDot, PutMode::Copy);
  host.screen.putPicture(142, 4, kDot, PutMode::Copy);  // the table goes on elsewhere
  pacer.keyAwaited();
  host.wake_step_ticks = 1;
  host.now_ticks += 10;  // the key comes at once
  host.screen.putPicture(22, 3, kDot, PutMode::Copy);
  const std::int64_t start = host.now_ticks;
  const int frames = 6;
  for (int frame = 0; frame < frames; ++frame) host.screen.putPicture(22, 3, kDot, PutMode::Copy);
  EXPECT_EQ(host.now_ticks - start, (frames - 1) * pacing::kWheelFrameTicks);
}

TEST(FramePacer, APictureNotShownWhileTheHostCannotDrawIsShownOnceItCan) {
  VirtualPresentation host;
  FramePacer pacer(host.screen, host);
  host.draws_from_tick = 1200;
  host.screen.putPicture(22, 3, kDot, PutMode::Copy);
  host.screen.putPicture(22, 3, kDot, PutMode::Copy);
  host.screen.putPicture(22, 3, kDot, PutMode::Copy);
  EXPECT_EQ(host.now_ticks, 1000 + pacing::kWheelFrameTicks);
  EXPECT_TRUE(host.presented_at.empty());
  host.now_ticks = 1200;
  pacer.presentIfDue();
  EXPECT_EQ(host.presented_at, std::vector<std::int64_t>{1200});
}

TEST(FramePacer, FlickeringTextKeepsItsFramesWhenTheHostWakesLate) {
  VirtualPresentation host;
  host.now_ticks = 0;
  host.wake_step_ticks = kThrottledWakeTicks;
  FramePacer pacer(host.screen, host);
  host.screen.setGraphicsMode();
  pacer.presentIfDue();
  const int states = 30;
  for (int state = 0; state < states; ++state) {
    host.screen.setTextPosition(19, 3);
    host.screen.printText(state % 2 == 0 ? "Too Much" : "        ", false);
  }
  EXPECT_LT(host.now_ticks, (states - 1) * pacing::kFrameTicks + kThrottledWakeTicks);
}

// From a host's first moment on, every tick the pacer names turns into a time of the steady clock
// without overflow (UBSan checks the arithmetic).
TEST(FramePacer, ItsTicksAreTimesOfTheSteadyClockFromTheStart) {
  VirtualPresentation host;
  host.now_ticks = 0;
  FramePacer pacer(host.screen, host);
  const SteadyTickClock clock;
  EXPECT_LE(pacer.nextFrameTick(), 0);
  EXPECT_GT(clock.timeOfTick(pacer.nextFrameTick()), SteadyTickClock::Clock::time_point{});
  EXPECT_LE(clock.timeOfTick(pacer.nextFrameTick()),
            SteadyTickClock::Clock::now() + std::chrono::milliseconds(1));
}

TEST(FramePacer, PicturesAtNewPlacesAreNotPaced) {
  VirtualPresentation host;
  FramePacer pacer(host.screen, host);
  const int places[][2] = {{22, 3}, {142, 4}, {22, 3}, {0, 0}};
  for (const auto& place : places) host.screen.putPicture(place[0], place[1], kDot, PutMode::Copy);
  EXPECT_EQ(host.now_ticks, 1000);
  EXPECT_TRUE(host.presented_at.empty());
}

TEST(FramePacer, EachStateOfFlickeringTextIsShownForAFrame) {
  VirtualPresentation host;
  FramePacer pacer(host.screen, host);
  host.screen.setGraphicsMode();
  pacer.presentIfDue();  // shows the cleared screen at once: nothing shown before
  ASSERT_EQ(host.presented_at, std::vector<std::int64_t>{1000});
  for (int state = 0; state < 4; ++state) {
    host.screen.setTextPosition(19, 3);
    host.screen.printText(state % 2 == 0 ? "Too Much" : "        ", false);
  }
  // The first state waits for the frame after the first present, each later one a frame more.
  const std::vector<std::int64_t> want = {1000, 1010, 1020, 1030};
  EXPECT_EQ(host.presented_at, want);
  EXPECT_EQ(host.now_ticks, 1030);
}

TEST(FramePacer, PresentsAChangedPictureAtMostOnceAFrame) {
  VirtualPresentation host;
  FramePacer pacer(host.screen, host);
  host.screen.setGraphicsMode();
  const struct {
    std::int64_t at_tick;
    bool change;
    bool presents;
  } steps[] = {{1000, true, true},  {1005, true, false},  {1009, false, false},
               {1010, false, true}, {1015, false, false}, {1030, false, false},
               {1031, true, true}};
  std::size_t presents = 0;
  for (const auto& step : steps) {
    host.now_ticks = step.at_tick;
    if (step.change) host.screen.fillBox(0, 0, 3, 3, static_cast<int>(step.at_tick % 4));
    pacer.presentIfDue();
    presents += step.presents;
    EXPECT_EQ(host.presented_at.size(), presents) << "at tick " << step.at_tick;
  }
}

}  // namespace
