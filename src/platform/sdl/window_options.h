// The command line of roulette, the window game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kWindowUsage =
    "usage: roulette [--help | --version]\n"
    "Plays Quorva Roulette in a window. Alt+Enter or F11 switches to full screen, Alt+M the\n"
    "sound off and on; closing the window or SIGINT, SIGTERM or SIGHUP ends the game. The\n"
    "picture files are read from the current directory.\n"
    "Exit status: 0 at the game's end, 1 when the game cannot start, 2 for bad arguments.";

// Empty when the arguments are fine; otherwise what is wrong with them.
std::string windowArgumentsProblem(const std::vector<std::string>& args);
