// --help and --version, wherever they stand.
#include "platform/kit/program/command_line.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
