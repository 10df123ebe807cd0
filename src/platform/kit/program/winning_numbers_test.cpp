// Rigged winning numbers as the player says them.
#include "platform/kit/program/winning_numbers.h"

#include <gtest/gtest.h>

namespace {

// Checks the single-number reader on accepted and refused spellings, then the list reader on a
// good list and on lists with one bad item. The refused spellings include a leading zero, a sign,
// a space and a number too long for an int.
TEST(WinningNumbers, AsThePlayerSaysThem) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"1", 1},    {"17", 17}, {"36", 36}, {"0", 37},  {"00", 38}, {"37", {}},          {"07", {}},
      {"000", {}}, {"", {}},   {"-1", {}}, {"1a", {}}, {" 1", {}}, {"99999999999", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseWinningNumber(text), expected) << text;
}

TEST(WinningNumbers, ListNamesTheBadItem) {
  std::string error;
  EXPECT_EQ(parseNumbersList("17,0,00,36", error), (std::vector<int>{17, 37, 38, 36}));
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(parseNumbersList("17,x9,3", error).empty());
  EXPECT_NE(error.find("'x9'"), std::string::npos);
  // An empty piece between commas is an error, not skipped.
  EXPECT_TRUE(parseNumbersList("17,,3", error).empty());
  EXPECT_NE(error.find("''"), std::string::npos);
}

}  // namespace
