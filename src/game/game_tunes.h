// The game's tunes as music strings, each played where the game's rules say.
#pragma once

#include <string_view>

namespace game_tunes {

// The spin tune, in two phrases, before every spin that follows the bets when music is on.
inline constexpr std::string_view kSpinFirstPhrase = "mb o3 ml t170 l4 p6 a o4 dfedfded";
inline constexpr std::string_view kSpinSecondPhrase = "mb o3 b- o4 c o3 a....";
// After a round that paid back at least the stakes, and at a game end that did not lose.
inline constexpr std::string_view kWin = "mb t 200 l8 abcdbc";
// After a round that paid back less than the stakes, and twice at a game end that lost.
inline constexpr std::string_view kLose = "mb o3 l4 c o1 l2 c";
// Five quarter-note rests after "Too Much", played whatever the music choice.
inline constexpr std::string_view kTooMuchRests = "p4 p4 p4 p4 p4";

}  // namespace game_tunes
