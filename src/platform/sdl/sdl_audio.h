// The speaker through SDL's audio alone, with no window: for hosts that are not the window (the
// terminal). Nothing of SDL shows here, so such hosts stay free of it.
#pragma once

#include <memory>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/host_sleep.h"

// The sound device, or the silent timer when there is none (said once on standard error); `host`
// sleeps while the game waits for the music.
std::unique_ptr<SpeakerHost> openSdlSpeaker(HostSleep& host);
