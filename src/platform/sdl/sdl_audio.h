// The speaker through SDL's audio alone, with no window: for hosts that are not the window (the
// terminal). Nothing of SDL shows here, so such hosts stay free of it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/host/host_contract.h"

// How the host lets time pass while the game waits for the speaker (taking its events meanwhile).
using SpeakerSleep = std::function<void(std::chrono::steady_clock::time_point deadline)>;

// The sound device, or the silent timer when there is none (said once on standard error).
std::unique_ptr<SpeakerHost> openSdlSpeaker(SpeakerSleep sleep);
