// Replays, through the fuzz targets' own drivers, every input a fuzzing run once found a fault
// with (fuzz/regressions/<target>/) and the targets' seed inputs (fuzz/seeds/<target>/), among
// them the picture files at the edges of what the loader must refuse: each must come out sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_drivers.h"
#include "fuzz/text_drivers.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// The path stays beside the bytes so that a failing replay can name the file it came from.
struct Input {
  fs::path path;
  std::vector<std::uint8_t> bytes;
};

// Gathers the files of both folders into one list, regressions first; within a folder the order is
// whatever the file system gives. A target with neither folder yields an empty list, which the
// tests turn into a failure.
std::vector<Input> inputsOf(const std::string& target) {
  std::vector<Input> inputs;
  for (const char* kind : {"regressions", "seeds"}) {
    const fs::path dir = fs::path(QUORVA_SOURCE_DIR) / "fuzz" / kind / target;
    // A target may have just one of the two folders; without this check the iterator below would
    // throw on the absent one.
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      // Stream-buffer iterators take the bytes raw, blanks and line ends included; the empty
      // braces stand for the end of the stream.
      inputs.push_back({entry.path(), {std::istreambuf_iterator<char>(in), {}}});
    }
  }
  return inputs;
}

// The view borrows the input's bytes, so the Input must outlive it. The explicit length keeps zero
// bytes inside the text.
std::string_view asText(const Input& input) {
  return {reinterpret_cast<const char*>(input.bytes.data()), input.bytes.size()};
}

TEST(FuzzRegressions, PictureFilesAreLoadedOrRefusedSoundly) {
  const auto inputs = inputsOf("picture_files");
  // With no inputs the loop would check nothing and the test would still pass.
  ASSERT_FALSE(inputs.empty());
  const ScratchDirectory scratch("fuzz-replay");
  for (const Input& input : inputs) {
    const auto outcome = fuzz_drivers::runPictureFiles(input.bytes, scratch.path());
    EXPECT_TRUE(outcome.sound) << input.path << ": " << outcome.problem;
  }
}

TEST(FuzzRegressions, MusicStringsKeepSettingsAndEntriesInRange) {
  const auto inputs = inputsOf("music_string");
  ASSERT_FALSE(inputs.empty());
  for (const Input& input : inputs) {
    // One unsound input does not stop the loop: EXPECT records it and the remaining files are
    // still replayed.
    const auto outcome = fuzz_drivers::runMusicString(asText(input));
    EXPECT_TRUE(outcome.sound) << input.path << ": " << outcome.problem;
  }
}

TEST(FuzzRegressions, NumericValuesAreFiniteAndBlindToBlanksAndTrailingText) {
  const auto inputs = inputsOf("numeric_value");
  ASSERT_FALSE(inputs.empty());
  for (const Input& input : inputs) {
    const auto outcome = fuzz_drivers::runNumericValue(asText(input));
    EXPECT_TRUE(outcome.sound) << input.path << ": " << outcome.problem;
  }
}

TEST(FuzzRegressions, LineEntryKeepsItsLimitAndCursor) {
  const auto inputs = inputsOf("read_line");
  ASSERT_FALSE(inputs.empty());
  for (const Input& input : inputs) {
    const auto outcome = fuzz_drivers::runReadLine(input.bytes);
    EXPECT_TRUE(outcome.sound) << input.path << ": " << outcome.problem;
  }
}

TEST(FuzzRegressions, GamesOnRandomKeysEndOrRunOutOfKeysOnly) {
  const auto inputs = inputsOf("game_keys");
  ASSERT_FALSE(inputs.empty());
  for (const Input& input : inputs) {
    const auto outcome = fuzz_drivers::runGameKeys(input.bytes, QUORVA_BUILD_DIR);
    EXPECT_TRUE(outcome.sound) << input.path << ": " << outcome.problem;
  }
}

// The texts callers hand the programs: each driver's name with its target's inputs.
TEST(FuzzRegressions, KeysFilesCommandLinesAndColorTermReadSoundly) {
  // These drivers share one signature, so a table of function pointers serves them all.
  const std::vector<std::pair<std::string, fuzz_drivers::Outcome (*)(std::string_view)>> targets = {
      {"keys_text", fuzz_drivers::runKeysText},
      {"command_line", fuzz_drivers::runCommandLine},
      {"colorterm", fuzz_drivers::runColorTerm}};
  for (const auto& [target, driver] : targets) {
    SCOPED_TRACE(target);
    const auto inputs = inputsOf(target);
    // ASSERT leaves the whole test, so a target without inputs also keeps the later targets from
    // running.
    ASSERT_FALSE(inputs.empty());
    for (const Input& input : inputs) {
      const auto outcome = driver(asText(input));
      EXPECT_TRUE(outcome.sound) << input.path << ": " << outcome.problem;
    }
  }
}

}  // namespace
