// roulette's command line and where it plays.
#include "platform/sdl/roulette_options.h"

#include <gtest/gtest.h>

namespace {

TEST(RouletteOptions, CommandLines) {
  const struct {
    std::vector<std::string> args;
    std::optional<FrontEndRequest> request;
    const char* problem;
  } cases[] = {
      {{}, FrontEndRequest::Either, ""},
      {{"--window"}, FrontEndRequest::Window, ""},
      {{"--terminal"}, FrontEndRequest::Terminal, ""},
      {{"--terminal", "--terminal"}, FrontEndRequest::Terminal, ""},
      {{"--window", "--terminal"}, std::nullopt, "--window and --terminal cannot both be given"},
      {{"--terminal", "--window"}, std::nullopt, "--window and --terminal cannot both be given"},
      {{"-t"}, std::nullopt, "unknown argument: -t"},
      {{"--terminal", "board.GRH"}, std::nullopt, "unknown argument: board.GRH"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(parseRouletteOptions(c.args, problem), c.request) << testing::PrintToString(c.args);
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(RouletteOptions, WindowWhenADisplayIsThereElseTheTerminal) {
  const struct {
    FrontEndRequest request;
    bool display, terminal;
    FrontEnd front_end;
  } cases[] = {
      {FrontEndRequest::Either, true, true, FrontEnd::Window},
      {FrontEndRequest::Either, true, false, FrontEnd::Window},
      {FrontEndRequest::Either, false, true, FrontEnd::Terminal},
      {FrontEndRequest::Either, false, false, FrontEnd::None},
      {FrontEndRequest::Terminal, true, true, FrontEnd::Terminal},
      {FrontEndRequest::Terminal, false, false, FrontEnd::Terminal},  // it says itself why not
      {FrontEndRequest::Window, false, true, FrontEnd::Window},
  };
  for (const auto& c : cases) {
    const FrontEndChoice choice = chooseFrontEnd(c.request, c.display, c.terminal);
    EXPECT_EQ(choice.front_end, c.front_end) << c.display << c.terminal;
    EXPECT_EQ(choice.why_none.empty(), c.front_end != FrontEnd::None);
  }
}

}  // namespace
