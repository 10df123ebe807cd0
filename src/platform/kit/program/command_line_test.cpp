// --help and --version, wherever they stand.
#include "platform/kit/program/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Table-driven checks of the two layers of command line reading: first which information request
// is found among the arguments, then how a whole reading ends. The second table passes a small
// parse callback that records that it ran, so each row pins the status, the error text and whether
// parsing happened at all.
TEST(CommandLine, HelpAndVersionAnswerWhereverTheyStand) {
  const struct {
    std::vector<std::string> args;
    InfoRequest want;
  } cases[] = {
      {{}, InfoRequest::None},
      {{"--keys", "k.txt"}, InfoRequest::None},
      {{"--help"}, InfoRequest::Help},
      {{"-h"}, InfoRequest::Help},
      {{"--version"}, InfoRequest::Version},
      {{"--bogus", "--help"}, InfoRequest::Help},
      {{"--version", "--help"}, InfoRequest::Version},
      {{"--helpful"}, InfoRequest::None},
  };
  for (const auto& c : cases) EXPECT_EQ(infoRequest(c.args), c.want) << c.args.size();
}

// The answer, the parse and a problem each end the way every program ends them; the parse is not
// asked once --help or --version has answered.
TEST(CommandLine, ReadOrEndAtOnce) {
  const struct {
    std::vector<std::string> args;
    std::optional<int> want_status;
    bool parsed;
    std::string want_error;
  } cases[] = {
      {{"--good"}, std::nullopt, true, ""},
      {{"--good", "--help"}, 0, false, ""},
      {{"--version"}, 0, false, ""},
      {{"--bad"}, kExitUsage, true, "prog: --bad is not known\nUSAGE\n"},
  };
  for (const auto& c : cases) {
    // The trace and the callback both take the first argument, so each row needs at least one.
    SCOPED_TRACE(c.args.front());
    bool parsed = false;
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = readCommandLine(
        c.args, "prog", "USAGE", kExitUsage,
        [&](std::string& problem) {
          parsed = true;
          if (c.args.front() == "--good") return true;
          problem = c.args.front() + " is not known";
          return false;
        },
        out, err);
    EXPECT_EQ(err.str(), c.want_error);
    // An empty optional also differs from 0, so the rows that run on and the rows that fail both
    // expect nothing on `out`; only an answered request, with status 0, must write there.
    EXPECT_EQ(out.str().empty(), c.want_status != 0);
    EXPECT_EQ(status, c.want_status);
    EXPECT_EQ(parsed, c.parsed);
  }
}

}  // namespace
