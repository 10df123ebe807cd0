// The speaker of the script host: plays the tone queue in virtual time and keeps what sounded.
#include "platform/virtual_speaker.h"

#include <algorithm>

void VirtualSpeaker::silence() {
  const std::int64_t now = clock_.now_ticks;
  std::erase_if(timeline_, [now](const ScheduledTone& t) { return t.start_tick >= now; });
  for (auto& tone : timeline_) {
    const std::int64_t end = tone.start_tick + tone.entry.duration_ticks;
    if (end > now) tone.entry.duration_ticks = static_cast<std::uint32_t>(now - tone.start_tick);
  }
}
