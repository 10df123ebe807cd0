// roulette: the game in a window (the screen at 4:3, the keyboard and the speaker through SDL),
// or, without a display, in the terminal it was started from.
#ifdef _WIN32
#include "platform/kit/windows/program_directory.h"
#include "platform/kit/windows/stop_signals.h"
#else
#include <pthread.h>
#include <unistd.h>

#include "platform/kit/posix/stop_signals.h"
#include "platform/terminal/terminal_game.h"
#endif

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/program/command_line.h"
#include "platform/kit/program/game_assembly.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/roulette_options.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_speaker_host.h"
#include "platform/sdl/window_host.h"

namespace {

// Departure: a stop signal ends the game as closing the window does: the window host takes the quit
// event at its next look for events (at most half a second away) and the game unwinds, closing the
// sound device. With the error box up the sound is closed already and the box would keep the
// game waiting: it goes, and the game with it.
void onStopSignal(int) {
  if (errorBoxShown()) {
    closeErrorBox();
    std::_Exit(kFailureStatus);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Before the window opens there are no events to take it, and nothing to close either.
  if (SDL_PushEvent(&quit) != 1) std::_Exit(0);
}

// SDL's own log is for its developers; the player reads the game's messages only.
void dropLibraryLog(void*, int, SDL_LogPriority, const char*) {}

#ifdef _WIN32
// Windows always has its desktop; the terminal host is not built for it.
int playInTerminal(const RouletteOptions&) {
  std::cerr << "roulette: the terminal game is not part of the Windows build\n";
  return 1;
}
bool displayNamed() {
  return true;
}
bool onTerminal() {
  return false;
}
#else
bool environmentNames(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}
bool displayNamed() {
  return environmentNames("DISPLAY") || environmentNames("WAYLAND_DISPLAY");
}
bool onTerminal() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

// The terminal takes the stop signals at its own wait point, so they reach it unblocked (also
// after a window that could not open had its watcher block them).
int playInTerminal(const RouletteOptions& options) {
  const sigset_t stop = StopSignalWatcher::stopSignals();
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
  return runTerminalGame(openSdlSpeaker, {options.picture, options.sound});
}
#endif

// The window's game; nothing when there is no display and the terminal may be played instead.
std::optional<int> playInWindow(bool terminal_instead) {
  // Before SDL or a sound library starts a thread that could take the signals itself.
  const StopSignalWatcher stop_signals(onStopSignal);
  ScreenServices screen;
  std::optional<WindowHost> host;
  try {
    host.emplace(screen);
  } catch (const NoDisplay& e) {
    if (terminal_instead) return std::nullopt;
    std::cerr << "roulette: cannot start: " << e.what()
              << ". The game needs a graphical display.\n";
    return 1;
  }
  int status = 0;
  {
    SdlSpeakerHost speaker(*host);
    const SoundSwitchRegistration sound_key(*host, speaker);
    status = playGame(screen, *host, speaker,
                      {.type_ahead_keys = RealTimeHost::kTypeAheadKeys, .rigged_numbers = {}});
  }
  // With the sound closed, so that a stop signal may take the box down and end the game.
  host->showFailure();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<RouletteOptions> request;
  if (const auto status =
          readCommandLine(args, "roulette", kRouletteUsage, kExitUsage, [&](std::string& problem) {
            request = parseRouletteOptions(args, problem);
            return request.has_value();
          }))
    return *status;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_LogSetOutputFunction(dropLibraryLog, nullptr);
#ifdef _WIN32
  // Departure: the picture files are read from the program's own folder, not the current one, as
  // the Linux launcher enters the picture directory: a shortcut's "Start in" must not hide them.
  enterProgramDirectory();
#endif
  const bool on_terminal = onTerminal();
  const FrontEndChoice choice = chooseFrontEnd(request->front_end, displayNamed(), on_terminal);
  switch (choice.front_end) {
    case FrontEnd::None:
      std::cerr << "roulette: cannot start: " << choice.why_none << ".\n";
      return 1;
    case FrontEnd::Terminal:
      return playInTerminal(*request);
    case FrontEnd::Window:
      break;
  }
  // A display that is named but cannot be reached: the terminal, when not told to use a window.
  if (const auto status =
          playInWindow(request->front_end == FrontEndRequest::Either && on_terminal))
    return *status;
  return playInTerminal(*request);
}
