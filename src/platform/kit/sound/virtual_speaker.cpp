// The script host's speaker: records what would sound, on the virtual clock.
#include "platform/kit/sound/virtual_speaker.h"

#include <algorithm>

void VirtualSpeaker::waitUntilTick(std::int64_t tick) {
  clock_.now_ticks = std::max(clock_.now_ticks, tick);
}

void VirtualSpeaker::sound(const ScheduledTone& tone) {
  timeline_.push_back(tone);
}

void VirtualSpeaker::silence() {
  const std::int64_t now = clock_.now_ticks;
  std::erase_if(timeline_, [now](const ScheduledTone& t) { return t.start_tick >= now; });
  for (ScheduledTone& t : timeline_) {
    if (endTick(t) > now) t.entry.duration_ticks = static_cast<std::uint32_t>(now - t.start_tick);
  }
}
