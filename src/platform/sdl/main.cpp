// The game in a window: the screen at 4:3, the keyboard and the speaker through SDL.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/host/host_contract.h"
#include "platform/kit/command_line.h"
#include "platform/process_exit.h"
#include "platform/sdl/sdl_speaker_host.h"
#include "platform/sdl/window_host.h"
#include "platform/sdl/window_options.h"

namespace {

// Keys waiting for the game; later ones queue in the window host, so none is ever dropped.
constexpr std::size_t kTypeAheadKeys = 64;

void reportFatal(const std::string& message, SDL_Window* window) {
  std::cerr << "roulette: " << message << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, WindowPresenter::kTitle, message.c_str(), window);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = answerInfoRequest(args, "roulette", kWindowUsage, std::cout))
    return *status;
  if (const std::string problem = windowArgumentsProblem(args); !problem.empty()) {
    std::cerr << "roulette: " << problem << '\n' << kWindowUsage << '\n';
    return kExitUsage;
  }
  ScreenServices screen;
  std::optional<WindowHost> host;
  try {
    host.emplace(screen);
  } catch (const NoDisplay& e) {
    std::cerr << "roulette: cannot start: " << e.what()
              << ". The game needs a graphical display.\n";
    return 1;
  }
  try {
    SdlSpeakerHost speaker(*host);
    MusicPlayer music(speaker);
    SystemServices system(*host, screen, music, kTypeAheadKeys);
    Game game(screen, system, music);
    runGame(game);
  } catch (const ProgramExit& exit) {
    return exit.status;
  } catch (const std::exception& e) {
    // A platform failure (FatalError: a picture file missing or broken) or any other failure:
    // the player sees why in a message box, a terminal on the error output.
    reportFatal(e.what(), host->window());
    return 1;
  }
}
