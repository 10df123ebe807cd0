// The command line of roulette and the choice of its front end.
#include "platform/sdl/roulette_options.h"

namespace {

// Turns the command line into RouletteOptions and picks the front end from them.
// parseRouletteOptions reads the arguments from left to right and stops at the first bad one, with
// the message in `problem` and no result. The front end it leaves, Either unless an option named
// one, goes to chooseFrontEnd together with what the caller found out about display and terminal.
constexpr std::string_view kWindowOption = "--window";
constexpr std::string_view kTerminalOption = "--terminal";
constexpr std::string_view kPictureOption = "--picture";
constexpr std::string_view kSoundOption = "--sound";

// The message for a bad picture name in parseRouletteOptions repeats these names, so a change here
// needs one there.
constexpr struct {
  std::string_view name;
  PictureRequest picture;
} kPictureNames[] = {
    {"auto", PictureRequest::Automatic},      {"half-blocks", PictureRequest::HalfBlocks},
    {"sixel", PictureRequest::Sixel},         {"sextants", PictureRequest::Sextants},
    {"quadrants", PictureRequest::Quadrants}, {"compact", PictureRequest::Compact},
};

std::optional<PictureRequest> pictureNamed(std::string_view name) {
  for (const auto& entry : kPictureNames)
    if (entry.name == name) return entry.picture;
  return std::nullopt;
}

}  // namespace

std::optional<RouletteOptions> parseRouletteOptions(const std::vector<std::string>& args,
                                                    std::string& problem) {
  RouletteOptions options;
  // Refers into `options`, so assigning it sets the returned value.
  FrontEndRequest& request = options.front_end;
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    FrontEndRequest asked = FrontEndRequest::Either;
    // Takes "--picture sixel" and "--picture=sixel"; "--pictures" matches neither and ends as an
    // unknown argument.
    if (*arg == kPictureOption || arg->starts_with(std::string(kPictureOption) + "=")) {
      std::optional<std::string_view> name;
      if (*arg == kPictureOption) {
        // Steps over the name so that the loop does not read it as an option; with no argument
        // left, `name` stays empty and is refused below.
        if (std::next(arg) != args.end()) name = *++arg;
      } else {
        name = std::string_view(*arg).substr(kPictureOption.size() + 1);
      }
      const auto picture = name ? pictureNamed(*name) : std::nullopt;
      if (!picture) {
        problem = "--picture takes one of auto, half-blocks, sixel, sextants, quadrants, compact";
        return std::nullopt;
      }
      options.picture = *picture;
      continue;
    }
    if (*arg == kSoundOption) {
      options.sound = true;
      continue;
    }
    if (*arg == kWindowOption) {
      asked = FrontEndRequest::Window;
    } else if (*arg == kTerminalOption) {
      asked = FrontEndRequest::Terminal;
    } else {
      problem = "unknown argument: " + *arg;
      return std::nullopt;
    }
    // Repeating the same option is accepted; only the opposite one conflicts.
    if (request != FrontEndRequest::Either && request != asked) {
      problem = "--window and --terminal cannot both be given";
      return std::nullopt;
    }
    request = asked;
  }
  return options;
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
  // A named display wins over a terminal when both are there.
  if (display_named) return {FrontEnd::Window, {}};
  if (on_terminal) return {FrontEnd::Terminal, {}};
  return {FrontEnd::None,
          "there is no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set) and standard "
          "input and output are not a terminal"};
}
