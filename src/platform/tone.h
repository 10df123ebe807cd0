// One entry of the speaker's tone queue, and the tick in which its lengths are counted.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tone_time {
// A tick lasts 2048 / 1193180 s, about 1.716 ms.
inline constexpr std::int64_t kTickNumerator = 2048;
inline constexpr std::int64_t kTickDenominator = 1193180;
}  // namespace tone_time

enum class ToneKind : std::uint8_t { Tone, Rest, Silence };  // Silence: made by articulation

struct ToneEntry {
  ToneKind kind = ToneKind::Rest;
  int freq_hz = 0;  // Tone only
  std::uint32_t duration_ticks = 0;
  friend bool operator==(const ToneEntry&, const ToneEntry&) = default;
};

// An entry with the tick (on the speaker's clock) at which it starts to sound.
struct ScheduledTone {
  std::int64_t start_tick = 0;
  ToneEntry entry;
};

// The tick at which a scheduled entry has sounded its whole length.
constexpr std::int64_t endTick(const ScheduledTone& tone) {
  return tone.start_tick + static_cast<std::int64_t>(tone.entry.duration_ticks);
}

// The most entries the speaker's queue holds unfinished: the 39th waits for the oldest.
inline constexpr std::size_t kToneQueueEntries = 38;
