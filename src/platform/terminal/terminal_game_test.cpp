// When the terminal game plays without sound, and what it says of it.
#include "platform/terminal/terminal_game.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalSilence, OverSshUnlessSoundIsAsked) {
  const struct {
    bool over_ssh;
    bool sound_asked;
    bool silent;
  } cases[] = {
      {false, false, false},
      {false, true, false},
      {true, false, true},
      {true, true, false},
  };
  for (const auto& c : cases) {
    const auto why = terminalSilence(c.over_ssh, c.sound_asked);
    EXPECT_EQ(why.has_value(), c.silent) << c.over_ssh << c.sound_asked;
    if (why) {
      EXPECT_EQ(why->rfind("played without sound: ", 0), 0u) << *why;
      EXPECT_NE(why->find("--sound"), std::string::npos) << *why;
    }
  }
}

}  // namespace
