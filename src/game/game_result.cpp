// How a game came out: the final bankroll judged against the starting one.
#include "game/game_result.h"

#include "game/game_state.h"

GameResult judgeGameResult(Amount final_money) {
  if (final_money > kStartingMoney) return GameResult::Won;
  if (final_money == kStartingMoney) return GameResult::BrokeEven;
  return GameResult::Lost;
}
