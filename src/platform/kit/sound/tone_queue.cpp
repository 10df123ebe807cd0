// The single-producer, single-consumer ring between the game thread and the audio thread.
#include "platform/kit/sound/tone_queue.h"

#include <algorithm>

// A slot is written only while the consumer cannot reach it (the release of write_index_ publishes
// it) and reused only after the consumer has let it go (the release of read_index_).
bool ToneQueue::push(const ScheduledTone& tone) {
  const std::uint64_t write = write_index_.load(std::memory_order_relaxed);
  const std::uint64_t read = read_index_.load(std::memory_order_acquire);
  if (write - read >= kCapacity) return false;
  slots_[write % kCapacity] = tone;
  write_index_.store(write + 1, std::memory_order_release);
  return true;
}

void ToneQueue::discardQueued() {
  discard_before_.store(write_index_.load(std::memory_order_relaxed), std::memory_order_release);
}

std::optional<QueuedTone> ToneQueue::pop() {
  std::uint64_t read = read_index_.load(std::memory_order_relaxed);
  // The discard mark is read first: every push it covers is then visible in write_index_.
  const std::uint64_t discard = discard_before_.load(std::memory_order_acquire);
  const std::uint64_t write = write_index_.load(std::memory_order_acquire);
  if (read < discard) read = discard;
  if (read >= write) {
    read_index_.store(read, std::memory_order_release);
    return std::nullopt;
  }
  const QueuedTone taken{slots_[read % kCapacity], read};
  read_index_.store(read + 1, std::memory_order_release);
  return taken;
}

bool ToneQueue::empty() const {
  const std::uint64_t read = read_index_.load(std::memory_order_relaxed);
  const std::uint64_t discard = discard_before_.load(std::memory_order_acquire);
  return std::max(read, discard) >= write_index_.load(std::memory_order_acquire);
}
