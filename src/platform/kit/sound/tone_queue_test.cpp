// The handoff between the game thread and the audio thread: the ring on its own, under a real
// second thread, and the synth speaker fed by the music player while another thread renders.
#include "platform/kit/sound/tone_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/square_synth.h"
#include "platform/kit/sound/synth_speaker.h"
#include "platform/music_player.h"

namespace {

// Checks the ring through sequence numbers and start ticks, first on one thread, then with a
// consumer thread draining it while the test thread pushes. The later tests go through
// SynthSpeaker, where queued entries become samples and the count of rendered frames is the clock
// the music player waits on. What a second thread gathers sits in a plain vector that is read only
// after join(), which orders its writes before the checks. Entries built here share one pitch and
// length, so the start tick alone tells them apart.
ScheduledTone entryAt(std::int64_t start) {
  return {start, {ToneKind::Tone, 440, 10}};
}

TEST(ToneQueue, KeepsOrderRefusesWhenFullAndSkipsWhatWasDiscarded) {
  ToneQueue queue;
  for (std::size_t i = 0; i < ToneQueue::kCapacity; ++i)
    ASSERT_TRUE(queue.push(entryAt(static_cast<std::int64_t>(i))));
  EXPECT_FALSE(queue.push(entryAt(999)));
  const auto first = queue.pop();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->tone.start_tick, 0);
  EXPECT_EQ(first->sequence, 0u);
  EXPECT_TRUE(queue.push(entryAt(1000)));  // the slot let go is reused

  queue.discardQueued();
  // The mark is the write index, which counts accepted pushes: kCapacity from the loop plus one
  // after the pop. The refused push used up no sequence number.
  EXPECT_EQ(queue.discardMark(), ToneQueue::kCapacity + 1);
  // This empty pop also moves the read index up to the mark, which frees the discarded slots for
  // the producer.
  EXPECT_FALSE(queue.pop().has_value());
  ASSERT_TRUE(queue.push(entryAt(2000)));
  const auto after = queue.pop();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->tone.start_tick, 2000);
  EXPECT_EQ(after->sequence, ToneQueue::kCapacity + 1);
  EXPECT_FALSE(queue.pop().has_value());
}

TEST(ToneQueue, HandsEveryEntryOverInOrderToASecondThread) {
  ToneQueue queue;
  constexpr std::int64_t kEntries = 200000;
  std::vector<std::int64_t> received;
  received.reserve(kEntries);
  std::thread consumer([&] {
    while (static_cast<std::int64_t>(received.size()) < kEntries) {
      if (const auto taken = queue.pop()) {
        received.push_back(taken->tone.start_tick);
      } else {
        std::this_thread::yield();
      }
    }
  });
  for (std::int64_t i = 0; i < kEntries;) {
    // The index advances only on success, so a push refused by a full ring is retried with the
    // same tick and no entry is lost.
    if (queue.push(entryAt(i))) {
      ++i;
    } else {
      std::this_thread::yield();
    }
  }
  consumer.join();
  ASSERT_EQ(static_cast<std::int64_t>(received.size()), kEntries);
  for (std::int64_t i = 0; i < kEntries; ++i) ASSERT_EQ(received[static_cast<std::size_t>(i)], i);
}

TEST(ToneQueue, DiscardsRaceNoEntryPushedAfterThem) {
  ToneQueue queue;
  constexpr int kRounds = 2000;
  constexpr int kPerRound = 20;
  std::atomic<bool> producing{true};
  std::vector<QueuedTone> received;
  std::thread consumer([&] {
    for (;;) {
      // The flag is read before draining, not after: once it is seen false, the acquire makes
      // every push visible, so the drain that follows is complete. Testing it after the drain
      // could miss entries pushed in between.
      const bool last_look = !producing.load(std::memory_order_acquire);
      while (const auto taken = queue.pop()) received.push_back(*taken);
      if (last_look) return;
      std::this_thread::yield();
    }
  });
  std::vector<std::int64_t> kept;  // pushed after the last discard
  for (int round = 0; round < kRounds; ++round) {
    // The last discard falls in round 1998, so kept ends with the 40 ticks of rounds 1998 and
    // 1999, 39960 to 39999.
    if (round % 3 == 0) {
      queue.discardQueued();
      kept.clear();
    }
    for (int i = 0; i < kPerRound; ++i) {
      const std::int64_t tick = round * kPerRound + i;
      while (!queue.push(entryAt(tick))) std::this_thread::yield();
      kept.push_back(tick);
    }
  }
  producing.store(false, std::memory_order_release);
  consumer.join();
  for (std::size_t i = 1; i < received.size(); ++i)
    ASSERT_LT(received[i - 1].sequence, received[i].sequence);
  ASSERT_GE(received.size(), kept.size());
  // How many entries the consumer took before a discard reached it depends on timing, so only the
  // tail is predictable. Sequences may have gaps for the same reason, but must still rise.
  const std::vector<QueuedTone> tail(received.end() - static_cast<std::ptrdiff_t>(kept.size()),
                                     received.end());
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(tail[i].tone.start_tick, kept[i]);
}

// The speaker host a window would build on the synth speaker, minus the window: waiting spins on
// the audio thread's clock, and what is handed over is recorded to compare with an offline render.
class ThreadedSpeaker : public SpeakerHost {
 public:
  explicit ThreadedSpeaker(SynthSpeaker& synth) : synth_(synth) {}
  std::int64_t nowTicks() override { return synth_.nowTicks(); }
  void waitUntilTick(std::int64_t tick) override {
    while (synth_.nowTicks() < tick) std::this_thread::yield();
  }
  void sound(const ScheduledTone& tone) override {
    handed_.push_back(tone);
    synth_.sound(tone);
    // Stored after the push, with release: an audio thread that reads this end tick is sure to
    // find the entry already in the queue.
    scheduled_until_.store(tone.start_tick + tone.entry.duration_ticks, std::memory_order_release);
  }
  void silence() override { synth_.silence(); }

  const std::vector<ScheduledTone>& handed() const { return handed_; }
  std::int64_t scheduledUntil() const { return scheduled_until_.load(std::memory_order_acquire); }

 private:
  SynthSpeaker& synth_;
  // Touched by the game thread only; the audio thread learns of progress through scheduled_until_
  // alone.
  std::vector<ScheduledTone> handed_;
  std::atomic<std::int64_t> scheduled_until_{0};
};

TEST(ToneQueue, SynthSpeakerPlaysAFullQueueFromAnAudioThreadAsRenderedOffline) {
  constexpr int kRate = 48000;
  constexpr std::size_t kBlock = 64;
  SynthSpeaker synth(kRate);
  ThreadedSpeaker host(synth);
  MusicPlayer player(host);

  std::atomic<bool> producing{true};
  std::vector<std::int16_t> streamed;
  std::thread audio([&] {
    std::int64_t frames = 0;
    std::int64_t final_frames = -1;
    for (;;) {
      const std::int64_t ready = sampleAtTick(host.scheduledUntil(), kRate);
      // The extra 24 frames flush the synthesiser's latency, without which the tail of the last
      // entry would be absent from the stream. A negative final_frames means the end is not known
      // yet.
      if (final_frames < 0 && !producing.load(std::memory_order_acquire))
        final_frames = ready + SquareSynth::kLatencySamples;
      if (final_frames >= 0 && frames >= final_frames) return;
      // Like a device that never runs dry: render only what the game has already scheduled.
      if (final_frames < 0 && frames + static_cast<std::int64_t>(kBlock) > ready) {
        std::this_thread::yield();
        continue;
      }
      std::int16_t block[kBlock];
      synth.render(block, kBlock);
      streamed.insert(streamed.end(), block, block + kBlock);
      frames += static_cast<std::int64_t>(kBlock);
    }
  });
  // Eight passes over seven notes give 56 notes, and the 112 entries expected below are two for
  // each.
  std::string tune = "mb t255 l32 o2";
  for (int i = 0; i < 8; ++i) tune += "cdefgab";
  player.playMusic(tune);  // 112 entries: the player waits on the audio thread's clock
  producing.store(false, std::memory_order_release);
  audio.join();

  EXPECT_EQ(synth.droppedEntries(), 0u);
  ASSERT_EQ(host.handed().size(), 112u);
  for (std::size_t i = 1; i < host.handed().size(); ++i)
    ASSERT_EQ(host.handed()[i].start_tick,
              host.handed()[i - 1].start_tick + host.handed()[i - 1].entry.duration_ticks);
  const std::int64_t end_tick = host.scheduledUntil();
  const auto offline = renderTimeline(host.handed(), end_tick, kRate);
  ASSERT_GE(streamed.size(), offline.size() + SquareSynth::kLatencySamples);
  // Drops the 24 samples of latency at the front, so that index 0 is tick 0 in both renders.
  const std::vector<std::int16_t> aligned(streamed.begin() + SquareSynth::kLatencySamples,
                                          streamed.begin() + SquareSynth::kLatencySamples +
                                              static_cast<std::ptrdiff_t>(offline.size()));
  EXPECT_EQ(aligned, offline);
}

TEST(ToneQueue, SynthSpeakerSilenceDropsWhatIsQueued) {
  constexpr int kRate = 48000;
  SynthSpeaker synth(kRate);
  synth.sound({0, {ToneKind::Tone, 440, 5000}});
  synth.sound({5000, {ToneKind::Tone, 880, 5000}});
  std::vector<std::int16_t> out(4800);
  synth.render(out.data(), out.size());
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; }));
  // 4800 frames at 48000 Hz are 58.26 ticks, so the clock reads 58 and the first tone, due to last
  // until tick 5000, is still held when silence() comes.
  EXPECT_EQ(synth.nowTicks(), tickAtSample(4800, kRate));
  synth.silence();
  // The mark is now 2: the held entry, sequence 0, is cut at the start of this render, and the
  // queued one, sequence 1, is skipped by pop().
  synth.render(out.data(), out.size());
  EXPECT_TRUE(std::all_of(out.begin() + SquareSynth::kStepTaps, out.end(),
                          [](std::int16_t s) { return s == 0; }));
  // The next entry after the silence plays.
  synth.sound({synth.nowTicks(), {ToneKind::Tone, 440, 100}});
  // The new entry has sequence 2, equal to the mark and not below it, so the earlier discard
  // leaves it alone.
  synth.render(out.data(), out.size());
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; }));
}

}  // namespace
