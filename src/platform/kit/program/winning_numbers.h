// Winning numbers written as the player says them, for the programs that let a test rig the
// wheel: roulette-script's --numbers and the page's ?numbers=.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A winning number as the player says it ("1".."36", "0", "00") as its index 1..38.
std::optional<int> parseWinningNumber(std::string_view text);

// Comma-separated winning numbers; on a bad item `error` names it and the result is empty.
std::vector<int> parseNumbersList(std::string_view list, std::string& error);
