// When the terminal will not do, the player is told why.
#include "platform/terminal/terminal_fitness.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalFitness, ReasonsInOrder) {
  const TerminalFacts fit{true, true, "xterm-256color", true, true};
  EXPECT_EQ(terminalUnfitness(fit), std::nullopt);
  const struct {
    TerminalFacts facts;
    const char* reason;
  } cases[] = {
      {{true, false, "xterm", true, true}, "standard output is not a terminal"},
      {{false, false, "xterm", true, true}, "standard output is not a terminal"},
      {{false, true, "xterm", true, true}, "standard input is not a terminal"},
      {{true, true, "", false, false}, "TERM is not set, so the terminal's kind is unknown"},
      {{true, true, "dumb", true, false},
       "the terminal (TERM=dumb) cannot move its cursor or show colours"},
      {{true, true, "vt5000", false, false}, "the terminal database does not know TERM=vt5000"},
      {{true, true, "glass", true, false}, "the terminal (TERM=glass) cannot move its cursor"},
  };
  for (const auto& c : cases) EXPECT_EQ(terminalUnfitness(c.facts), c.reason) << c.facts.term;
}

}  // namespace
