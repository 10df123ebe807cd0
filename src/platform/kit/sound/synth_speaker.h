// The window host's speaker: the game thread hands over scheduled entries, the audio thread renders
// them as a band-limited square wave. The speaker's clock is the number of frames rendered, and
// follows the steady clock while the audio thread sleeps with nothing to play.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/kit/sound/square_synth.h"
#include "platform/kit/sound/tone_queue.h"
#include "platform/tone.h"

class SynthSpeaker {
 public:
  using Clock = std::chrono::steady_clock;

  // Switching the sound off or on fades over this long, so that cutting a tone does not click.
  static constexpr std::chrono::milliseconds kFadeMs{5};

  explicit SynthSpeaker(int sample_rate_hz);

  // Audio thread: fills `frames` mono samples.
  void render(std::int16_t* out, std::size_t frames);
  // Departure: audio thread, before rendering: while nothing is queued and the output has fallen
  // silent, sleeps until an entry is queued (or stopSleeping), so that an idle sound device costs
  // nothing; the clock follows the steady clock meanwhile and the synthesiser resumes from there.
  void sleepWhileIdle();
  // Any thread: ends every sleep, now and later (the audio thread is about to stop).
  void stopSleeping();

  // Any thread: the speaker's clock in ticks, and in frames at the synthesiser's rate.
  std::int64_t nowTicks() const;
  std::int64_t nowFrames() const;

  // Game thread: queue an entry to sound from its start tick on.
  void sound(const ScheduledTone& tone);
  // Game thread: drop everything queued and fall silent at the next rendered frame.
  void silence();
  // Audio thread: nothing is queued and the output has fallen silent, as when it would sleep (the
  // page, whose one thread renders, rests its audio output then).
  bool idle() const;
  // Any thread: silences the output, or brings it back; the clock and the queue run on as before.
  void setMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }

  // Entries refused because the ring was full (only possible when the producer ignores the clock).
  std::uint64_t droppedEntries() const { return dropped_entries_.load(std::memory_order_relaxed); }

 private:
  void applyMute(std::int16_t* out, std::size_t frames);

  ToneQueue queue_;
  SquareSynth synth_;
  std::uint64_t held_sequence_ = 0;  // audio thread: the entry last handed to the synth
  std::atomic<std::uint64_t> dropped_entries_{0};
  std::atomic<bool> muted_{false};
  double gain_ = 1.0;  // audio thread: the output's level, moving towards 0 or 1 when switched
  double gain_step_ = 1.0;

  // The clock and the sleep, shared by the two threads.
  mutable std::mutex mutex_;
  std::condition_variable woken_;
  std::int64_t frames_rendered_ = 0;
  bool sleeping_ = false;
  bool queued_while_sleeping_ = false;
  bool stop_sleeping_ = false;
  Clock::time_point sleep_start_;
};
