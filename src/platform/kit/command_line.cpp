// The arguments every program shares.
#include "platform/kit/command_line.h"

// The first match in argument order wins, so --version before --help gives Version.
InfoRequest infoRequest(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return InfoRequest::Help;
    if (arg == "--version") return InfoRequest::Version;
  }
  return InfoRequest::None;
}
