// The command line of roulette, the window game.
#include "platform/sdl/window_options.h"

std::string windowArgumentsProblem(const std::vector<std::string>& args) {
  // --help and --version are answered before this; the window takes nothing else.
  if (args.empty()) return {};
  return "unknown argument: " + args.front();
}
