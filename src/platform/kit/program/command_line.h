// What every program's command line shares: --help and --version, which answer at once and
// open nothing, wherever they stand among the other arguments.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

enum class InfoRequest { None, Help, Version };

// The first of --help (or -h) and --version on the command line, if any.
InfoRequest infoRequest(const std::vector<std::string>& args);

// Answers --help (the usage) or --version on `out` and gives the exit status, when asked: 1
// when the answer could not be written, with a line on the error output.
std::optional<int> answerInfoRequest(const std::vector<std::string>& args, std::string_view program,
                                     std::string_view usage, std::ostream& out);

// The exit status for a command line that cannot be carried out.
inline constexpr int kExitUsage = 2;

// A program's command line read the way every program reads it: --help and --version answered,
// else the rest read by `parse` (false with the problem set when it will not do), a problem told
// with the usage on the error output. The status to end with at once, or nothing to run on.
std::optional<int> readCommandLine(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, int usage_status,
                                   const std::function<bool(std::string& problem)>& parse);
// The same, answering on `out` and telling problems on `err`.
std::optional<int> readCommandLine(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, int usage_status,
                                   const std::function<bool(std::string& problem)>& parse,
                                   std::ostream& out, std::ostream& err);
