// The script host's speaker: its clock and the timeline that silence cuts.
#include "platform/kit/sound/virtual_speaker.h"

#include <gtest/gtest.h>

namespace {

// Each case shares one clock with its speaker, so writing clock.now_ticks moves the speaker's time
// without any waiting.
ScheduledTone at(std::int64_t start, std::uint32_t ticks) {
  return {start, {ToneKind::Tone, 440, ticks}};
}

TEST(AudioVirtualSpeaker, WaitingMovesTheClockOnlyForward) {
  VirtualClock clock{100};
  VirtualSpeaker speaker(clock);
  speaker.waitUntilTick(50);
  EXPECT_EQ(speaker.nowTicks(), 100);
  speaker.waitUntilTick(250);
  EXPECT_EQ(clock.now_ticks, 250);
}

TEST(AudioVirtualSpeaker, SilenceCutsTheSoundingEntryAndDropsLaterOnes) {
  VirtualClock clock;
  VirtualSpeaker speaker(clock);
  speaker.sound(at(0, 100));
  speaker.sound(at(100, 100));
  speaker.sound(at(200, 100));
  // Tick 150 lies inside the second entry, so it keeps 150 - 100 = 50 ticks; the third has not
  // started and goes.
  clock.now_ticks = 150;
  speaker.silence();
  ASSERT_EQ(speaker.timeline().size(), 2u);
  EXPECT_EQ(speaker.timeline()[0].entry.duration_ticks, 100u);  // over already: untouched
  EXPECT_EQ(speaker.timeline()[1].entry.duration_ticks, 50u);
}

TEST(AudioVirtualSpeaker, SilenceAtAnEntrysStartDropsIt) {
  VirtualClock clock;
  VirtualSpeaker speaker(clock);
  speaker.sound(at(0, 100));
  speaker.sound(at(100, 100));
  // The second entry starts exactly now, so it is erased rather than kept with zero ticks; the
  // first ends now and stays whole.
  clock.now_ticks = 100;
  speaker.silence();
  ASSERT_EQ(speaker.timeline().size(), 1u);
  EXPECT_EQ(speaker.timeline()[0].entry.duration_ticks, 100u);
}

}  // namespace
