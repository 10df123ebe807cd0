// What a host adds for MusicPlayer: the speaker's clock and its sound output.
#pragma once

#include <cstdint>

#include "platform/tone.h"

class SpeakerHost {
 public:
  virtual ~SpeakerHost() = default;
  // The speaker's clock, in ticks.
  virtual std::int64_t nowTicks() = 0;
  // Lets the speaker play until its clock reaches `tick` (a window pumps its events meanwhile; the
  // script host advances virtual time).
  virtual void waitUntilTick(std::int64_t tick) = 0;
  // Hands an entry to the sound output, to sound from its start tick on.
  virtual void sound(const ScheduledTone& tone) = 0;
  // Drops everything handed over and not yet played, and silences the speaker at once.
  virtual void silence() = 0;
};
