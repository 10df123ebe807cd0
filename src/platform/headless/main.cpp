// roulette-script: the whole game on the headless host, driven by a keys file.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/script_options.h"
#include "platform/headless/script_session.h"
#include "platform/kit/program/command_line.h"
#ifdef _WIN32
#include "platform/kit/windows/standard_streams.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // A keys file on standard input is bytes: a Ctrl+Z in it is a key, not the end of the file.
  useBinaryStandardStreams();
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<ScriptOptions> options;
  if (const auto status = readCommandLine(args, "roulette-script", kScriptUsage, kExitBadArguments,
                                          [&](std::string& problem) {
                                            options = parseScriptOptions(args, problem);
                                            return options.has_value();
                                          }))
    return *status;
  try {
    return runScript(*options);
  } catch (const std::exception& e) {
    std::cerr << "roulette-script: " << e.what() << "\n";
    return kExitFatal;
  }
}
