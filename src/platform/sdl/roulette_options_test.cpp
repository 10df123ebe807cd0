// roulette's command line and where it plays.
#include "platform/sdl/roulette_options.h"

#include <gtest/gtest.h>

namespace {

// Runs each command line in a table through parseRouletteOptions and compares both outputs, the
// options and the problem text. Rows whose options leave out the third value expect `sound` to be
// false, since the whole struct is compared. Repeating --terminal is accepted, while --window with
// --terminal is refused in either order.
TEST(RouletteOptions, CommandLines) {
  using enum FrontEndRequest;
  using P = PictureRequest;
  // One message covers a missing, empty or unknown value. Names are case-sensitive, so "Sextants"
  // gets it too, and so does --picture followed by --terminal, which is no picture name.
  constexpr auto kPictureProblem =
      "--picture takes one of auto, half-blocks, sixel, sextants, quadrants, compact";
  const struct {
    std::vector<std::string> args;
    // std::nullopt marks a command line that must be refused.
    std::optional<RouletteOptions> options;
    const char* problem;
  } cases[] = {
      {{}, RouletteOptions{Either, P::Automatic}, ""},
      {{"--window"}, RouletteOptions{Window, P::Automatic}, ""},
      {{"--terminal"}, RouletteOptions{Terminal, P::Automatic}, ""},
      {{"--terminal", "--terminal"}, RouletteOptions{Terminal, P::Automatic}, ""},
      {{"--window", "--terminal"}, std::nullopt, "--window and --terminal cannot both be given"},
      {{"--terminal", "--window"}, std::nullopt, "--window and --terminal cannot both be given"},
      {{"-t"}, std::nullopt, "unknown argument: -t"},
      {{"--terminal", "board.GRH"}, std::nullopt, "unknown argument: board.GRH"},
      // The picture modes by name, in either form, the last one given holding.
      {{"--picture", "sextants"}, RouletteOptions{Either, P::Sextants}, ""},
      {{"--terminal", "--picture=half-blocks"}, RouletteOptions{Terminal, P::HalfBlocks}, ""},
      {{"--picture", "sixel", "--terminal"}, RouletteOptions{Terminal, P::Sixel}, ""},
      {{"--picture=quadrants"}, RouletteOptions{Either, P::Quadrants}, ""},
      {{"--sound", "--terminal"}, RouletteOptions{Terminal, P::Automatic, true}, ""},
      {{"--picture", "compact", "--sound"}, RouletteOptions{Either, P::Compact, true}, ""},
      {{"--picture", "compact", "--picture", "auto"}, RouletteOptions{Either, P::Automatic}, ""},
      {{"--picture"}, std::nullopt, kPictureProblem},
      {{"--picture="}, std::nullopt, kPictureProblem},
      {{"--picture", "Sextants"}, std::nullopt, kPictureProblem},
      {{"--picture", "--terminal"}, std::nullopt, kPictureProblem},
      {{"--pictures=compact"}, std::nullopt, "unknown argument: --pictures=compact"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so a message from a refused line cannot carry over into an accepted one,
    // which expects an empty text.
    std::string problem;
    EXPECT_EQ(parseRouletteOptions(c.args, problem), c.options) << testing::PrintToString(c.args);
    EXPECT_EQ(problem, c.problem) << testing::PrintToString(c.args);
  }
}

// With Either, a display wins even on a terminal; a forced request keeps its front end whatever
// the two flags say.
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
    // A failure prints the flags as two digits: 10 is a display without a terminal.
    EXPECT_EQ(choice.front_end, c.front_end) << c.display << c.terminal;
    // The reason must be present exactly when the result is None; its wording is left open. For
    // Either with both flags false, both sides are false and so agree.
    EXPECT_EQ(choice.why_none.empty(), c.front_end != FrontEnd::None);
  }
}

}  // namespace
