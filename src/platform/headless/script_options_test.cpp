// The command line of roulette-script.
#include "platform/headless/script_options.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptOptions, WinningNumbersAsThePlayerSaysThem) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"1", 1},    {"17", 17}, {"36", 36}, {"0", 37},  {"00", 38}, {"37", {}},          {"07", {}},
      {"000", {}}, {"", {}},   {"-1", {}}, {"1a", {}}, {" 1", {}}, {"99999999999", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseWinningNumber(text), expected) << text;
}

TEST(ScriptOptions, NumbersListNamesTheBadItem) {
  std::string error;
  EXPECT_EQ(parseNumbersList("17,0,00,36", error), (std::vector<int>{17, 37, 38, 36}));
  EXPECT_TRUE(error.empty());
  EXPECT_TRUE(parseNumbersList("17,x9,3", error).empty());
  EXPECT_NE(error.find("'x9'"), std::string::npos);
  EXPECT_TRUE(parseNumbersList("17,,3", error).empty());
  EXPECT_NE(error.find("''"), std::string::npos);
}

TEST(ScriptOptions, FlagsAndTheirValues) {
  std::string error;
  const auto options = parseScriptOptions({"--dir", "d", "--keys", "-", "--numbers", "5",
                                           "--screens", "s", "--events", "e", "--wav", "w.wav"},
                                          error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->dir, "d");
  EXPECT_EQ(options->keys_file, "-");
  EXPECT_EQ(options->numbers, std::vector<int>{5});
  EXPECT_EQ(options->screens_dir, "s");
  EXPECT_EQ(options->events_file, "e");
  EXPECT_EQ(options->wav_file, "w.wav");

  EXPECT_FALSE(parseScriptOptions({"--bogus"}, error));
  EXPECT_NE(error.find("--bogus"), std::string::npos);
  EXPECT_FALSE(parseScriptOptions({"--keys"}, error));
  EXPECT_FALSE(parseScriptOptions({"--numbers", "40"}, error));
  EXPECT_NE(error.find("'40'"), std::string::npos);
}

}  // namespace
