// The arguments every program shares.
#include "platform/kit/program/command_line.h"

#include <iostream>

#include "quorva_version.h"

InfoRequest infoRequest(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return InfoRequest::Help;
    if (arg == "--version") return InfoRequest::Version;
  }
  return InfoRequest::None;
}

std::optional<int> answerInfoRequest(const std::vector<std::string>& args, std::string_view program,
                                     std::string_view usage, std::ostream& out) {
  switch (infoRequest(args)) {
    case InfoRequest::Help:
      out << usage << '\n';
      return 0;
    case InfoRequest::Version:
      out << program << ' ' << kQuorvaVersion << '\n';
      return 0;
    case InfoRequest::None:
      break;
  }
  return std::nullopt;
}

std::optional<int> readCommandLine(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, int usage_status,
                                   const std::function<bool(std::string& problem)>& parse) {
  if (const auto status = answerInfoRequest(args, program, usage, std::cout)) return status;
  std::string problem;
  if (parse(problem)) return std::nullopt;
  std::cerr << program << ": " << problem << '\n' << usage << '\n';
  return usage_status;
}
