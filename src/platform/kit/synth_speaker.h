// The window host's speaker: the game thread hands over scheduled entries, the audio thread renders
// them as a band-limited square wave. The speaker's clock is the number of frames rendered.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/kit/square_synth.h"
#include "platform/kit/tone_queue.h"
#include "platform/tone.h"

class SynthSpeaker {
 public:
  explicit SynthSpeaker(int sample_rate_hz);

  // Audio thread: fills `frames` mono samples.
  void render(std::int16_t* out, std::size_t frames);

  // Any thread: the speaker's clock in ticks, from the frames rendered so far.
  std::int64_t nowTicks() const;

  // Game thread: queue an entry to sound from its start tick on.
  void sound(const ScheduledTone& tone);
  // Game thread: drop everything queued and fall silent at the next rendered frame.
  void silence();

  // Entries refused because the ring was full (only possible when the producer ignores the clock).
  std::uint64_t droppedEntries() const { return dropped_entries_.load(std::memory_order_relaxed); }

 private:
  ToneQueue queue_;
  SquareSynth synth_;
  std::uint64_t held_sequence_ = 0;  // audio thread: the entry last handed to the synth
  std::atomic<std::int64_t> frames_rendered_{0};
  std::atomic<std::uint64_t> dropped_entries_{0};
};
