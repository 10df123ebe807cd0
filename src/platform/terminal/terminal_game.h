// The whole game in the terminal the program was started from.
#pragma once

#include <memory>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/host_sleep.h"
#include "platform/terminal/picture_mode.h"

// Opens the speaker, which lets time pass in `host` while the game waits for the music. What the
// speaker says on the error output (no sound device) is shown once the game has ended.
using TerminalSpeakerOpener = std::unique_ptr<SpeakerHost> (*)(HostSleep& host);

// Plays the game in the terminal and returns the exit status: 0 at the game's end (also when a
// stop signal or a hang-up ends it), 1 when the terminal will not do or the platform fails (the
// message on the error output once the terminal is restored).
// `picture`: the picture mode asked for on the command line.
int runTerminalGame(TerminalSpeakerOpener open_speaker,
                    PictureRequest picture = PictureRequest::Automatic);
