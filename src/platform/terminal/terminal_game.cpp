// Running the game in the terminal: the terminal checked, set up, given back, and then the
// messages that would have scribbled over the picture.
#include "platform/terminal/terminal_game.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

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

bool environmentNames(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The ssh server sets these for the session's processes.
bool overSsh() {
  return environmentNames("SSH_CONNECTION") || environmentNames("SSH_TTY");
}

}  // namespace

// Departure: over ssh no sound device is opened unless asked for.
std::optional<std::string> terminalSilence(bool over_ssh, bool sound_asked) {
  if (!over_ssh || sound_asked) return std::nullopt;
  return "played without sound: over ssh the sound would come from the computer the game runs "
         "on (--sound plays it there)";
}

int runTerminalGame(TerminalSpeakerOpener open_speaker, const TerminalGameOptions& options) {
  const TerminalFacts facts = currentTerminalFacts();
  if (const auto why = terminalUnfitness(facts)) {
    std::cerr << "roulette: cannot play in the terminal: " << *why << "\n";
    return kFailureStatus;
  }
  std::vector<std::string> notes;
  if (auto note = terminalNote(facts)) notes.push_back(std::move(*note));
  const std::optional<std::string> silence = terminalSilence(overSsh(), options.sound_asked);
  if (silence) notes.push_back(*silence);
  int status = 0;
  std::optional<std::string> failure;
  bool picture_cut = false;
  try {
    ScreenServices screen;
    // The watch first: from the moment the terminal is raw, every ending signal gives it back.
    SignalWatch signals;
    TerminalSession session(STDIN_FILENO, STDOUT_FILENO, facts.keys);
    TerminalHost host(screen, session, signals, lookOf(facts, options.picture), facts.keys.strings);
    const std::unique_ptr<SpeakerHost> speaker = open_speaker(host, host, !silence.has_value());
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
  if (!notes.empty()) {
    std::cerr << "roulette:";
    for (std::size_t i = 0; i < notes.size(); ++i) std::cerr << (i == 0 ? " " : "; ") << notes[i];
    std::cerr << "\n";
  }
  return status;
}
