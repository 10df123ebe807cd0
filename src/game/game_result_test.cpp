// The game's result, judged on the final bankroll against the starting 200.
#include "game/game_result.h"

#include <gtest/gtest.h>

namespace {

TEST(JudgeGameResult, ComparesTheFinalBankrollWithTheStartingOne) {
  const struct {
    Amount money;
    GameResult expected;
  } cases[] = {
      {200, GameResult::BrokeEven}, {201, GameResult::Won}, {199, GameResult::Lost},
      {0, GameResult::Lost},        {250, GameResult::Won}, {1, GameResult::Lost},
      {40000, GameResult::Won},  // beyond 16 bits: no wrap to a loss
  };
  for (const auto& c : cases) EXPECT_EQ(judgeGameResult(c.money), c.expected) << c.money;
}

}  // namespace
