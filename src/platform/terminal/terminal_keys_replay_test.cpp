// Replays the key decoder's fuzz seeds and every input a fuzzing run once found a fault with
// (fuzz/seeds/terminal_keys/, fuzz/regressions/terminal_keys/) through the fuzz target's own
// driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/terminal_keys_driver.h"

namespace {

namespace fs = std::filesystem;

TEST(TerminalKeysReplay, SeedsAndFindingsDecodeSoundly) {
  std::size_t replayed = 0;
  for (const char* kind : {"seeds", "regressions"}) {
    const fs::path dir = fs::path(QUORVA_SOURCE_DIR) / "fuzz" / kind / "terminal_keys";
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      const auto outcome = terminal_keys_fuzz::run(bytes);
      EXPECT_TRUE(outcome.sound) << entry.path() << ": " << outcome.problem;
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0u);
}

// The input's reads, each with its gap, as the headers give them.
TEST(TerminalKeysReplay, ReadsAreCutFromTheInputAsTheirHeadersSay) {
  const std::vector<std::uint8_t> input = {0, 2, 0x1b, '[', 70, 1, 'A', 5};
  const auto reads = terminal_keys_fuzz::readsOf(input);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].bytes, "\x1b[");
  EXPECT_EQ(reads[1].gap, std::chrono::milliseconds(70 % terminal_keys_fuzz::kGapRangeMs));
  EXPECT_EQ(reads[1].bytes, "A");
}

}  // namespace
