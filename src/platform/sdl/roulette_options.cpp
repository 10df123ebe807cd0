// The command line of roulette and the choice of its front end.
#include "platform/sdl/roulette_options.h"

namespace {

constexpr std::string_view kWindowOption = "--window";
constexpr std::string_view kTerminalOption = "--terminal";

}  // namespace

std::optional<FrontEndRequest> parseRouletteOptions(const std::vector<std::string>& args,
                                                    std::string& problem) {
  FrontEndRequest request = FrontEndRequest::Either;
  for (const std::string& arg : args) {
    FrontEndRequest asked = FrontEndRequest::Either;
    if (arg == kWindowOption) {
      asked = FrontEndRequest::Window;
    } else if (arg == kTerminalOption) {
      asked = FrontEndRequest::Terminal;
    } else {
      problem = "unknown argument: " + arg;
      return std::nullopt;
    }
    if (request != FrontEndRequest::Either && request != asked) {
      problem = "--window and --terminal cannot both be given";
      return std::nullopt;
    }
    request = asked;
  }
  return request;
}

FrontEndChoice chooseFrontEnd(FrontEndRequest request, bool display_named, bool on_terminal) {
  switch (request) {
    case FrontEndRequest::Window:
      return {FrontEnd::Window, {}};
    case FrontEndRequest::Terminal:
      return {FrontEnd::Terminal, {}};
    case FrontEndRequest::Either:
      break;
  }
  if (display_named) return {FrontEnd::Window, {}};
  if (on_terminal) return {FrontEnd::Terminal, {}};
  return {FrontEnd::None,
          "there is no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set) and standard "
          "input and output are not a terminal"};
}
