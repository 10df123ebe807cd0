// The window host's speaker: a tone queue feeding the square-wave synthesiser.
#include "platform/kit/synth_speaker.h"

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
}  // namespace

SynthSpeaker::SynthSpeaker(int sample_rate_hz) : synth_(sample_rate_hz) {}

void SynthSpeaker::render(std::int16_t* out, std::size_t frames) {
  // The synthesiser holds at most one entry; it is dropped when a discard came after it.
  if (synth_.holdsEntry() && held_sequence_ < queue_.discardMark()) synth_.cut();
  QueueSource source(queue_, held_sequence_);
  synth_.render(std::span<std::int16_t>(out, frames), source);
  frames_rendered_.store(synth_.positionSamples(), std::memory_order_release);
}

std::int64_t SynthSpeaker::nowTicks() const {
  // The rate is fixed when the synthesiser is made, so the game thread may read it.
  return tickAtSample(frames_rendered_.load(std::memory_order_acquire), synth_.sampleRateHz());
}

void SynthSpeaker::sound(const ScheduledTone& tone) {
  if (!queue_.push(tone)) dropped_entries_.fetch_add(1, std::memory_order_relaxed);
}

void SynthSpeaker::silence() {
  queue_.discardQueued();
}
