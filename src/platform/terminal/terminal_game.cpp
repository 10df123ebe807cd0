// Running the game in the terminal: the terminal checked, set up, given back, and then the
// messages that would have scribbled over the picture.
#include "platform/terminal/terminal_game.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/kit/program/game_assembly.h"
#include "platform/process_exit.h"
#include "platform/terminal/terminal_fitness.h"
#include "platform/terminal/terminal_host.h"

namespace {

ColorDepth colorDepth() {
  const char* colorterm = std::getenv("COLORTERM");
  return colorDepthFromColorTerm(colorterm != nullptr ? colorterm : "");
}

}  // namespace

int runTerminalGame(TerminalSpeakerOpener open_speaker) {
  if (const auto why = terminalUnfitness(currentTerminalFacts())) {
    std::cerr << "roulette: cannot play in the terminal: " << *why << "\n";
    return kFailureStatus;
  }
  int status = 0;
  std::optional<std::string> failure;
  try {
    ScreenServices screen;
    TerminalSession session(STDIN_FILENO, STDOUT_FILENO);
    SignalWatch signals;
    TerminalHost host(screen, session, signals, colorDepth());
    const std::unique_ptr<SpeakerHost> speaker = open_speaker(host);
    status = playGame(screen, host, *speaker,
                      {.type_ahead_keys = RealTimeHost::kTypeAheadKeys, .rigged_numbers = {}});
    failure = host.failure();
  } catch (const ProgramExit& exit) {
    // The terminal ended before the game began (a signal while the speaker opened).
    status = exit.status;
  } catch (const std::exception& e) {
    // The terminal could not be set up, or the speaker failed to open.
    failure = e.what();
    status = kFailureStatus;
  }
  // Told once the terminal is back as it was.
  if (failure) std::cerr << "roulette: " << *failure << "\n";
  return status;
}
