// The whole game in the terminal the program was started from.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/kit/timeline/host_sleep.h"
#include "platform/terminal/picture_mode.h"

// Opens the speaker, which lets time pass in `host` while the game waits for the music and is
// switched off and on by its `sound_key`; without `device` no sound device is opened at all and
// the tunes take their time in silence. What the speaker says on the error output (no sound
// device) is shown once the game has ended.
using TerminalSpeakerOpener = std::unique_ptr<SpeakerHost> (*)(HostSleep& host,
                                                               SoundSwitchSocket& sound_key,
                                                               bool device);

// What the command line asks of the terminal game.
struct TerminalGameOptions {
  PictureRequest picture = PictureRequest::Automatic;  // the picture mode
  bool sound_asked = false;  // --sound: play the sound even where the game would not
};

// Why the game plays without sound in this terminal, if it does: over ssh, where a sound device
// would be the remote machine's, not the player's, unless sound is asked for.
std::optional<std::string> terminalSilence(bool over_ssh, bool sound_asked);

// Plays the game in the terminal and returns the exit status: 0 at the game's end (also when a
// stop signal or a hang-up ends it), 1 when the terminal will not do or the platform fails (the
// message on the error output once the terminal is restored). What the player should know of
// how it was played (taken for xterm, without sound) follows in one line.
int runTerminalGame(TerminalSpeakerOpener open_speaker, const TerminalGameOptions& options = {});
