// The synth speaker's own parts: switching the sound off and on while the timeline runs on, and
// sleeping while idle with the clock following the steady clock.
#include "platform/kit/sound/synth_speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBlock = 480;
constexpr std::size_t kFadeSamples = kRate * SynthSpeaker::kFadeMs.count() / 1000;

std::vector<std::int16_t> renderBlock(SynthSpeaker& speaker) {
  std::vector<std::int16_t> out(kBlock);
  speaker.render(out.data(), out.size());
  return out;
}

TEST(SynthSpeaker, SoundOffFadesToSilenceAndBackInPhaseWhileTheClockRunsOn) {
  SynthSpeaker reference(kRate);
  SynthSpeaker switched(kRate);
  const ScheduledTone long_tone{0, {ToneKind::Tone, 440, 5000}};
  reference.sound(long_tone);
  switched.sound(long_tone);
  for (int block = 0; block < 30; ++block) {
    SCOPED_TRACE(block);
    if (block == 10) switched.setMuted(true);
    if (block == 20) switched.setMuted(false);
    const auto want = renderBlock(reference);
    const auto got = renderBlock(switched);
    EXPECT_EQ(switched.nowTicks(), reference.nowTicks());
    if (block < 10) {
      EXPECT_EQ(got, want);
    } else if (block < 20) {
      // Fading: never louder than the tone; then exactly silent.
      for (std::size_t i = 0; i < kFadeSamples; ++i)
        ASSERT_LE(std::abs(got[i]), std::abs(want[i])) << i;
      const bool silent = std::all_of(got.begin() + (block == 10 ? kFadeSamples : 0), got.end(),
                                      [](std::int16_t s) { return s == 0; });
      EXPECT_TRUE(silent);
      if (block == 10) {
        EXPECT_NE(got[0], 0);  // the fade starts from the tone, not from nothing
      }
    } else {
      // Back: rising over the fade, then the very samples of the tone that never stopped.
      const auto from = static_cast<std::ptrdiff_t>(block == 20 ? kFadeSamples : 0);
      EXPECT_TRUE(std::equal(got.begin() + from, got.end(), want.begin() + from));
    }
  }
}

// Waits until the speaker's clock passes `tick` in real time, or gives up after two seconds.
bool clockPasses(const SynthSpeaker& speaker, std::int64_t tick) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (speaker.nowTicks() <= tick) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(SynthSpeaker, SleepsWhileIdleWithItsClockRunningAndWakesForTheNextEntry) {
  SynthSpeaker speaker(kRate);
  speaker.sound({0, {ToneKind::Tone, 440, 10}});
  speaker.sleepWhileIdle();  // an entry is queued: returns at once
  while (speaker.nowFrames() < 4 * static_cast<std::int64_t>(kBlock)) renderBlock(speaker);
  const std::int64_t rendered = speaker.nowTicks();

  std::atomic<bool> awake{false};
  std::thread audio([&] {
    speaker.sleepWhileIdle();
    awake = true;
  });
  // Asleep, the clock goes on with real time, about 58 ticks in 100 ms.
  ASSERT_TRUE(clockPasses(speaker, rendered + 30));
  EXPECT_FALSE(awake);
  const std::int64_t queued_at = speaker.nowTicks();
  constexpr std::int64_t kAhead = 20;
  speaker.sound({queued_at + kAhead, {ToneKind::Tone, 880, 50}});
  audio.join();
  EXPECT_GE(speaker.nowTicks(), queued_at);

  // The entry sounds from its tick on: no later than its lead and the synthesiser's latency.
  std::vector<std::int16_t> out(
      static_cast<std::size_t>(sampleAtTick(kAhead, kRate) + SquareSynth::kStepTaps) + kBlock);
  speaker.render(out.data(), out.size());
  const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
  ASSERT_NE(first, out.end());
  EXPECT_LE(first - out.begin(), sampleAtTick(kAhead, kRate) + SquareSynth::kStepTaps);
}

TEST(SynthSpeaker, StopSleepingEndsASleepAndEveryLaterOne) {
  SynthSpeaker speaker(kRate);
  std::thread audio([&] { speaker.sleepWhileIdle(); });
  ASSERT_TRUE(clockPasses(speaker, 10));  // asleep: an idle speaker's clock runs
  speaker.stopSleeping();
  audio.join();
  speaker.sleepWhileIdle();  // returns at once
  SUCCEED();
}

}  // namespace
