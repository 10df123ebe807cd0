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

TerminalLook lookOf(const TerminalFacts& facts, PictureRequest picture) {
  const char* colorterm = std::getenv("COLORTERM");
  return {colorDepthFor(colorterm != nullptr ? colorterm : "", databaseColors(facts.term)),
          glyphSetFor(facts.term), picture};
}

}  // namespace

int runTerminalGame(TerminalSpeakerOpener open_speaker, PictureRequest picture) {
  const TerminalFacts facts = currentTerminalFacts();
  if (const auto why = terminalUnfitness(facts)) {
    std::cerr << "roulette: cannot play in the terminal: " << *why << "\n";
    return kFailureStatus;
  }
  int status = 0;
  std::optional<std::string> failure;
  bool picture_cut = false;
  try {
    ScreenServices screen;
    TerminalSession session(STDIN_FILENO, STDOUT_FILENO);
    SignalWatch signals;
    TerminalHost host(screen, session, signals, lookOf(facts, picture));
    const std::unique_ptr<SpeakerHost> speaker = open_speaker(host);
    status = playGame(screen, host, *speaker,
                      {.type_ahead_keys = RealTimeHost::kTypeAheadKeys, .rigged_numbers = {}});
    failure = host.failure();
    picture_cut = host.pictureCut();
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
  if (picture_cut)
    std::cerr << "roulette: the terminal was too low for the whole picture at times, so rows of it "
                 "were left out; a taller window or a smaller font shows it whole\n";
  return status;
}
