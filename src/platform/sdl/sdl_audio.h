// The speaker through SDL's audio alone, with no window: for hosts that are not the window (the
// terminal). Nothing of SDL shows here, so such hosts stay free of it.
#pragma once

#include <memory>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/kit/timeline/host_sleep.h"

// The sound device, or the silent timer when there is none (said once on standard error) or none
// is wanted (`device` false: the caller says why); `host` sleeps while the game waits for the
// music, and its `sound_key` switches the sound off and on for as long as the speaker lives.
std::unique_ptr<SpeakerHost> openSdlSpeaker(HostSleep& host, SoundSwitchSocket& sound_key,
                                            bool device);
