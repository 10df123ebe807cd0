// The script host's speaker: no sound, a timeline of what would sound, on the virtual clock.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/virtual_clock.h"
#include "platform/tone.h"

class VirtualSpeaker : public SpeakerHost {
 public:
  explicit VirtualSpeaker(VirtualClock& clock) : clock_(clock) {}

  std::int64_t nowTicks() override { return clock_.now_ticks; }
  void waitUntilTick(std::int64_t tick) override;
  void sound(const ScheduledTone& tone) override;
  // Entries that have not started are removed; the one sounding now is cut short.
  void silence() override;

  // Everything that sounded or is still to sound, in order of start.
  const std::vector<ScheduledTone>& timeline() const { return timeline_; }

 private:
  VirtualClock& clock_;
  std::vector<ScheduledTone> timeline_;
};
