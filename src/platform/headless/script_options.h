// The command line of roulette-script.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptOptions {
  std::string dir;           // where the game runs; empty: the current directory
  std::string keys_file;     // "-" for standard input; empty: no keys
  std::vector<int> numbers;  // rigged winning numbers, 1..38 (37 is 0, 38 is 00)
  std::string screens_dir;   // empty: no snapshots
  std::string events_file;   // empty: no event log; "-": standard output
  std::string wav_file;      // empty: no sound file; "-": standard output
};

// On bad arguments `error` says what is wrong and the result is empty.
std::optional<ScriptOptions> parseScriptOptions(const std::vector<std::string>& args,
                                                std::string& error);

inline constexpr std::string_view kScriptUsage =
    "usage: roulette-script [--dir DIR] [--keys FILE] [--numbers LIST] [--screens DIR] "
    "[--events FILE] [--wav FILE]\n"
    "       roulette-script --help | --version\n"
    "Plays the whole game headless: keys from FILE ('-' for standard input), winning numbers\n"
    "from LIST (17,0,00), snapshots into DIR, the event log and the sound into files ('-' for\n"
    "standard output).\n"
    "Exit status: 0 at the game's end, 1 for a fatal error, 2 for bad arguments, 3 when the\n"
    "keys ran out.";
