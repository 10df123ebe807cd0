// The handoff of scheduled entries from the game thread to the audio thread: a lock-free ring for
// one producer and one consumer, with a discard mark so that the producer can drop what is queued.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/tone.h"

// An entry as the consumer takes it, with its place in the order of pushes.
struct QueuedTone {
  ScheduledTone tone;
  std::uint64_t sequence = 0;
};

class ToneQueue {
 public:
  // The music player keeps at most kToneQueueEntries unfinished; room for as many again lets the
  // producer refill right after a discard, before the consumer has seen the discard.
  static constexpr std::size_t kCapacity = 2 * kToneQueueEntries;

  // Producer: false (and nothing queued) when the ring is full.
  bool push(const ScheduledTone& tone);
  // Producer: everything pushed so far is dropped; the consumer skips it.
  void discardQueued();

  // Consumer: the oldest entry not yet taken and not discarded.
  std::optional<QueuedTone> pop();
  // Consumer: whether nothing is left to take.
  bool empty() const;
  // Consumer: entries whose sequence is below this mark were discarded.
  std::uint64_t discardMark() const { return discard_before_.load(std::memory_order_acquire); }

 private:
  std::array<ScheduledTone, kCapacity> slots_{};
  std::atomic<std::uint64_t> write_index_{0};     // written by the producer only
  std::atomic<std::uint64_t> read_index_{0};      // written by the consumer only
  std::atomic<std::uint64_t> discard_before_{0};  // written by the producer only
};
