// The window host's speaker: a tone queue feeding the square-wave synthesiser.
#include "platform/kit/sound/synth_speaker.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {
// Hands the synthesiser the queue's entries and remembers which one it holds.
class QueueSource : public ToneSource {
 public:
  QueueSource(ToneQueue& queue, std::uint64_t& held_sequence)
      : queue_(queue), held_sequence_(held_sequence) {}
  std::optional<ScheduledTone> takeNext() override {
    const std::optional<QueuedTone> taken = queue_.pop();
    if (!taken) return std::nullopt;
    held_sequence_ = taken->sequence;
    return taken->tone;
  }

 private:
  ToneQueue& queue_;
  std::uint64_t& held_sequence_;
};

// The frames of `rate` that pass in `elapsed`, rounded down.
std::int64_t framesIn(SynthSpeaker::Clock::duration elapsed, int sample_rate_hz) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  constexpr std::int64_t kMicrosPerSecond = 1'000'000;
  return std::max<std::int64_t>(0, micros) * sample_rate_hz / kMicrosPerSecond;
}
}  // namespace

SynthSpeaker::SynthSpeaker(int sample_rate_hz) : synth_(sample_rate_hz) {
  constexpr double kMsPerSecond = 1000.0;
  gain_step_ =
      1.0 / std::max(1.0, sample_rate_hz * static_cast<double>(kFadeMs.count()) / kMsPerSecond);
}

void SynthSpeaker::render(std::int16_t* out, std::size_t frames) {
  // The synthesiser holds at most one entry; it is dropped when a discard came after it.
  if (synth_.holdsEntry() && held_sequence_ < queue_.discardMark()) synth_.cut();
  QueueSource source(queue_, held_sequence_);
  synth_.render(std::span<std::int16_t>(out, frames), source);
  applyMute(out, frames);
  const std::lock_guard lock(mutex_);
  frames_rendered_ = synth_.positionSamples();
}

void SynthSpeaker::applyMute(std::int16_t* out, std::size_t frames) {
  const double target = muted_.load(std::memory_order_relaxed) ? 0.0 : 1.0;
  if (gain_ == target && target == 1.0) return;
  for (std::size_t i = 0; i < frames; ++i) {
    if (gain_ < target) gain_ = std::min(target, gain_ + gain_step_);
    if (gain_ > target) gain_ = std::max(target, gain_ - gain_step_);
    out[i] = static_cast<std::int16_t>(std::lround(out[i] * gain_));
  }
}

bool SynthSpeaker::idle() const {
  return synth_.quiet() && queue_.empty();
}

void SynthSpeaker::sleepWhileIdle() {
  std::unique_lock lock(mutex_);
  // The discard mark and the ring are read after the lock is taken: an entry queued later
  // finds the sleep begun and ends it.
  const bool idle = synth_.quiet() && queue_.empty() && !stop_sleeping_;
  if (!idle) return;
  sleeping_ = true;
  queued_while_sleeping_ = false;
  sleep_start_ = Clock::now();
  woken_.wait(lock, [this] { return queued_while_sleeping_ || stop_sleeping_; });
  // Resume where the steady clock has taken the speaker's clock meanwhile.
  const std::int64_t slept = framesIn(Clock::now() - sleep_start_, synth_.sampleRateHz());
  synth_.skipSilence(slept);
  frames_rendered_ = synth_.positionSamples();
  sleeping_ = false;
}

void SynthSpeaker::stopSleeping() {
  {
    const std::lock_guard lock(mutex_);
    stop_sleeping_ = true;
  }
  woken_.notify_all();
}

std::int64_t SynthSpeaker::nowFrames() const {
  const std::lock_guard lock(mutex_);
  std::int64_t frames = frames_rendered_;
  // The rate is fixed when the synthesiser is made, so any thread may read it.
  if (sleeping_) frames += framesIn(Clock::now() - sleep_start_, synth_.sampleRateHz());
  return frames;
}

std::int64_t SynthSpeaker::nowTicks() const {
  return tickAtSample(nowFrames(), synth_.sampleRateHz());
}

void SynthSpeaker::sound(const ScheduledTone& tone) {
  if (!queue_.push(tone)) {
    dropped_entries_.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    if (!sleeping_) return;
    queued_while_sleeping_ = true;
  }
  woken_.notify_one();
}

void SynthSpeaker::silence() {
  queue_.discardQueued();
}
