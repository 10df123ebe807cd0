// How a game came out: the final bankroll judged against the starting one.
#pragma once

#include "platform/amount.h"

enum class GameResult { Won, BrokeEven, Lost };

// Only the final bankroll counts: money given again after going broke is not a loss.
GameResult judgeGameResult(Amount final_money);
