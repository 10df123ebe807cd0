// The round cycle: the winning-number draw, the rigged numbers of scripted runs, and where the
// spin tune plays.
#include <gtest/gtest.h>

#include <array>

#include "platform/headless/script_session.h"
#include "support/script_run.h"

namespace {

TEST(RoundCycle, EveryWinningNumberComesUpAboutEquallyOften) {
  ScriptSession session;
  std::array<int, 39> counts{};
  constexpr int kDrawsPerNumber = 400;
  for (int i = 0; i < 38 * kDrawsPerNumber; ++i) {
    pickWinningNumber(session.game());
    const int n = session.game().state.winningNumber;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 38);
    ++counts[static_cast<std::size_t>(n)];
  }
  // Re-seeding before every draw must not freeze the draw while the clock stands still.
  for (int n = 1; n <= 38; ++n) {
    EXPECT_GT(counts[static_cast<std::size_t>(n)], kDrawsPerNumber / 2) << n;
    EXPECT_LT(counts[static_cast<std::size_t>(n)], kDrawsPerNumber * 2) << n;
  }
}

TEST(RoundCycle, RiggedNumbersReplaceTheDrawInOrderThenTheDrawResumes) {
  ScriptSession session;
  session.game().riggedNumbers = {17, 37, 38};
  std::vector<int> drawn;
  for (int i = 0; i < 3; ++i) {
    pickWinningNumber(session.game());
    drawn.push_back(session.game().state.winningNumber);
  }
  EXPECT_EQ(drawn, (std::vector<int>{17, 37, 38}));
  pickWinningNumber(session.game());
  EXPECT_GE(session.game().state.winningNumber, 1);
  EXPECT_LE(session.game().state.winningNumber, 38);
}

TEST(RoundCycle, TheRiggedDrawStillMovesTheGeneratorOn) {
  // The turns of the spin after a rigged draw are those of an unrigged run.
  ScriptSession plain;
  ScriptSession rigged;
  rigged.game().riggedNumbers = {5};
  pickWinningNumber(plain.game());
  pickWinningNumber(rigged.game());
  EXPECT_EQ(plain.system().randomFraction(), rigged.system().randomFraction());
}

// The first tone event, or an empty text.
std::string firstToneEvent(const script::Run& run) {
  for (const auto& e : run.events)
    if (e.find(" tone ") != std::string::npos || e.find(" rest ") != std::string::npos) return e;
  return {};
}

TEST(RoundCycle, WithMusicOffNoTunePlays) {
  // No music, a bet of 10 on 17, then decline Play Again: the game ends.
  const script::Run run =
      script::run(std::string(script::kQuickOpening) + "10\n17\nnn<Enter>", "17");
  EXPECT_EQ(firstToneEvent(run), "");
}

TEST(RoundCycle, WithMusicOnTheSpinTunePlaysAfterTheTableIsRedrawnAndBeforeEachRoundSpin) {
  const script::Run run =
      script::run(std::string(script::kQuickOpeningWithMusic) + "10\n17\nn", "17");
  // The first entry is the spin tune's opening rest, queued right after the music choice.
  const std::string first = firstToneEvent(run);
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first.find(" rest 141"), std::string::npos) << first;
  int rests_141 = 0;
  for (const auto& e : run.events)
    if (e.find(" rest 141") != std::string::npos) ++rests_141;
  // Start-up and the first round each begin the spin tune once.
  EXPECT_EQ(rests_141, 2);
}

}  // namespace
