// The command line of roulette-script.
#include "platform/headless/script_options.h"

#include <gtest/gtest.h>

namespace {

// Gives parseScriptOptions one full command line and checks each field, then three bad ones: an
// unknown flag, a flag without its value and a number out of range.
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
  // The flag is the last argument, so no value follows it.
  EXPECT_FALSE(parseScriptOptions({"--keys"}, error));
  // 40 is past 38, the highest number, and the message has to quote it.
  EXPECT_FALSE(parseScriptOptions({"--numbers", "40"}, error));
  EXPECT_NE(error.find("'40'"), std::string::npos);
}

}  // namespace
