// The command line of roulette, and where it plays: in a window when there is a display,
// otherwise in the terminal it was started from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kRouletteUsage =
    "usage: roulette [--window | --terminal] [--help | --version]\n"
    "Plays Quorva Roulette in a window when there is a graphical display, otherwise in the\n"
    "terminal when standard input and output are one. --window and --terminal choose.\n"
    "In the window, Alt+Enter or F11 switches to full screen, Alt+M the sound off and on;\n"
    "closing the window ends the game. In a terminal of 80 x 25 every prompt reads as text, from\n"
    "160 x 67 the table is drawn as in the window, from 320 x 100 exactly; Ctrl+C at a line\n"
    "entry is the game's break key. SIGINT, SIGTERM or SIGHUP ends the game in either.\n"
    "The picture files are read from the current directory.\n"
    "Exit status: 0 at the game's end, 1 when the game cannot start, 2 for bad arguments.";

enum class FrontEndRequest { Either, Window, Terminal };

// What the command line asks for; on a bad one, `problem` says what is wrong. --help and
// --version are answered before this.
std::optional<FrontEndRequest> parseRouletteOptions(const std::vector<std::string>& args,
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
