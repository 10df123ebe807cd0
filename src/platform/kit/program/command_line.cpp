// The arguments every program shares.
#include "platform/kit/program/command_line.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "quorva_version.h"

namespace {

// Settles, before a program starts its work, whether the run ends at once: with an answer to a
// help or version request, or with a complaint about its arguments. An empty optional means go on;
// a number is the exit status to end with. Information requests come first, so --help is answered
// even beside arguments that `parse` would refuse.
constexpr int kExitWriteFailed = 1;

// The answer is all such a run does, so an answer lost (a full disk, /dev/full) is its failure.
int answered(std::ostream& out, std::string_view program) {
  // Cleared so that an older error is not reported as the reason.
  errno = 0;
  out.flush();
  if (out) return 0;
  // A stream that had already failed before the flush may leave errno at 0; EIO then gives a
  // general reason.
  const int reason = errno != 0 ? errno : EIO;
  std::cerr << program << ": cannot write the answer: " << std::strerror(reason) << '\n';
  return kExitWriteFailed;
}

}  // namespace

InfoRequest infoRequest(const std::vector<std::string>& args) {
  // The first match wins: --version before --help gives the version.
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
      return answered(out, program);
    case InfoRequest::Version:
      out << program << ' ' << kQuorvaVersion << '\n';
      return answered(out, program);
    case InfoRequest::None:
      break;
  }
  return std::nullopt;
}

std::optional<int> readCommandLine(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, int usage_status,
                                   const std::function<bool(std::string& problem)>& parse) {
  return readCommandLine(args, program, usage, usage_status, parse, std::cout, std::cerr);
}

std::optional<int> readCommandLine(const std::vector<std::string>& args, std::string_view program,
                                   std::string_view usage, int usage_status,
                                   const std::function<bool(std::string& problem)>& parse,
                                   std::ostream& out, std::ostream& err) {
  if (const auto status = answerInfoRequest(args, program, usage, out)) return status;
  std::string problem;
  // `problem` is read only after a refusal, so `parse` must fill it before returning false.
  if (parse(problem)) return std::nullopt;
  err << program << ": " << problem << '\n' << usage << '\n';
  return usage_status;
}
