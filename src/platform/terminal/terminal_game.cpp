// Running the game in the terminal: the terminal checked, set up, given back, and then the
// messages that would have scribbled over the picture.
#include "platform/terminal/terminal_game.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "game/game.h"
#include "platform/music_player.h"
#include "platform/process_exit.h"
#include "platform/system_services.h"
#include "platform/terminal/terminal_fitness.h"
#include "platform/terminal/terminal_host.h"

namespace {

// Keys waiting for the game; later ones queue in the host, so none is ever dropped.
constexpr std::size_t kTypeAheadKeys = 64;
constexpr int kFailureStatus = 1;

ColorDepth colorDepth() {
  const char* colorterm = std::getenv("COLORTERM");
  return colorDepthFromColorTerm(colorterm != nullptr ? colorterm : "");
}

}  // namespace

int runTerminalGame(const TerminalSpeakerOpener& open_speaker) {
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
    try {
      const std::unique_ptr<SpeakerHost> speaker =
          open_speaker([&host](auto deadline) { host.sleepUntil(deadline); });
      MusicPlayer music(*speaker);
      SystemServices system(host, screen, music, kTypeAheadKeys);
      Game game(screen, system, music);
      runGame(game);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
  } catch (const std::exception& e) {
    // A platform failure (a picture file missing or broken) or any other failure: told once the
    // terminal is back as it was.
    failure = e.what();
    status = kFailureStatus;
  }
  if (failure) std::cerr << "roulette: " << *failure << "\n";
  return status;
}
