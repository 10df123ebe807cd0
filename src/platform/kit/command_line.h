// What every program's command line shares: --help and --version, which answer at once and
// open nothing, wherever they stand among the other arguments.
#pragma once

#include <string>
#include <vector>

enum class InfoRequest { None, Help, Version };

// The first of --help (or -h) and --version on the command line, if any.
InfoRequest infoRequest(const std::vector<std::string>& args);

// The exit status for a command line that cannot be carried out.
inline constexpr int kExitUsage = 2;
