// The whole game in the terminal the program was started from.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/host/host_contract.h"

// Opens the speaker; `sleep` lets time pass in the host while the game waits for the music. What
// the speaker says on the error output (no sound device) is shown once the game has ended.
using TerminalSpeakerOpener = std::function<std::unique_ptr<SpeakerHost>(
    std::function<void(std::chrono::steady_clock::time_point deadline)> sleep)>;

// Plays the game in the terminal and returns the exit status: 0 at the game's end (also when a
// stop signal or a hang-up ends it), 1 when the terminal will not do or the platform fails (the
// message on the error output once the terminal is restored).
int runTerminalGame(const TerminalSpeakerOpener& open_speaker);
