// How something that plays beside a real-time host (its speaker) lets time pass: the host sleeps,
// taking its events and presenting meanwhile, so that keys and frames keep coming while the game
// waits for the music.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/host/host_contract.h"

class HostSleep {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~HostSleep() = default;
  // Sleeps until `deadline`, taking events and presenting meanwhile.
  virtual void sleepUntil(Clock::time_point deadline) = 0;
};

// A real-time speaker's waitUntilTick: the host sleeps until the speaker's clock reaches `tick`.
// That clock follows the sound device, not the steady clock, so the sleep is taken again until
// the speaker is there.
void sleepUntilSpeakerTick(HostSleep& host, SpeakerHost& speaker, std::int64_t tick);
