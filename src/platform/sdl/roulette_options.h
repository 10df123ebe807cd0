// The command line of roulette, and where it plays: in a window when there is a display,
// otherwise in the terminal it was started from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/picture_mode.h"

inline constexpr std::string_view kRouletteUsage =
    "usage: roulette [--window | --terminal] [--picture MODE] [--sound] [--help | --version]\n"
    "Plays Quorva Roulette in a window when there is a graphical display, otherwise in the\n"
    "terminal when standard input and output are one. --window and --terminal choose.\n"
    "In the window, Alt+Enter or F11 switches to full screen, Alt+M the sound off and on;\n"
    "closing the window ends the game. In a terminal of 80 x 24 every prompt reads as text;\n"
    "larger, the table is drawn in quadrants to the terminal's size, from 320 x 96 exactly, and\n"
    "centred. --picture chooses the terminal's picture: auto, half-blocks, sixel, quadrants,\n"
    "compact, or sextants (for fonts with the sextant characters). Ctrl+C at a line entry is\n"
    "the game's break key; in a terminal it ends the game at every other question, and Alt+M\n"
    "switches the sound off and on. Over ssh the terminal plays no sound unless --sound is\n"
    "given. SIGINT, SIGTERM or SIGHUP ends the game in either.\n"
    "The picture files are read from the current directory.\n"
    "Exit status: 0 at the game's end, 1 when the game cannot start, 2 for bad arguments.";

enum class FrontEndRequest { Either, Window, Terminal };

struct RouletteOptions {
  FrontEndRequest front_end = FrontEndRequest::Either;
  // The terminal's picture; the window has one picture only.
  PictureRequest picture = PictureRequest::Automatic;
  bool sound = false;  // --sound: also where the terminal would play silently (over ssh)
  friend bool operator==(const RouletteOptions&, const RouletteOptions&) = default;
};

// What the command line asks for; on a bad one, `problem` says what is wrong. --help and
// --version are answered before this.
std::optional<RouletteOptions> parseRouletteOptions(const std::vector<std::string>& args,
                                                    std::string& problem);

enum class FrontEnd { Window, Terminal, None };

struct FrontEndChoice {
  FrontEnd front_end = FrontEnd::None;
  std::string why_none;  // for FrontEnd::None: what is missing
  friend bool operator==(const FrontEndChoice&, const FrontEndChoice&) = default;
};

// `display_named`: DISPLAY or WAYLAND_DISPLAY is set; `on_terminal`: standard input and output are
// terminals. A forced choice is taken as it is (and fails with its own message if it must).
FrontEndChoice chooseFrontEnd(FrontEndRequest request, bool display_named, bool on_terminal);
