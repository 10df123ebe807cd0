// The speaker of the script host: plays the tone queue in virtual time and keeps what sounded.
#pragma once

#include <vector>

#include "platform/speaker_host.h"
#include "platform/virtual_clock.h"

class VirtualSpeaker : public SpeakerHost {
 public:
  explicit VirtualSpeaker(VirtualClock& clock) : clock_(clock) {}

  std::int64_t nowTicks() override { return clock_.now_ticks; }
  void waitUntilTick(std::int64_t tick) override {
    if (tick > clock_.now_ticks) clock_.now_ticks = tick;
  }
  void sound(const ScheduledTone& tone) override { timeline_.push_back(tone); }
  void silence() override;

  const std::vector<ScheduledTone>& timeline() const { return timeline_; }

 private:
  VirtualClock& clock_;
  std::vector<ScheduledTone> timeline_;
};
