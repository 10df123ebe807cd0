// HACKING.md's roulette-script example, run word for word as a reader would paste it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_directory.h"
#include "support/script_run.h"

namespace {

namespace fs = std::filesystem;

// The first line of a fenced block in HACKING.md's roulette-script section that pipes keys into
// the script host: the example a reader copies.
std::string documentedExample() {
  std::istringstream page(script::readFile(fs::path(QUORVA_SOURCE_DIR) / "HACKING.md"));
  bool in_section = false;
  bool in_block = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with("#")) in_section = line == "## roulette-script";
    if (!in_section) continue;
    if (line.starts_with("```")) in_block = !in_block;
    if (in_block && line.find("| build/roulette-script ") != std::string::npos) return line;
  }
  return {};
}

TEST(DocumentedExample, EndsAtTheClosingNoticeWithStatusZero) {
  const std::string example = documentedExample();
  ASSERT_FALSE(example.empty()) << "no roulette-script example found in HACKING.md";

  // The reader stands in the source tree, where `build` is the build directory.
  const ScratchDirectory scratch("example");
  const fs::path& dir = scratch.path();
  fs::create_directory_symlink(QUORVA_BUILD_DIR, dir / "build");
  const fs::path shots = fs::path(QUORVA_BUILD_DIR) / "shots";
  fs::remove_all(shots);
  { std::ofstream(dir / "example.sh") << example << "\n"; }
  const std::string command = "cd " + dir.string() + " && sh example.sh 2>stderr.txt";
  const int status = std::system(command.c_str());

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << example;
  EXPECT_EQ(script::readFile(dir / "stderr.txt"), "");
  // Snapshots are taken before every key and once at the end: the last key was taken at the
  // closing notice.
  std::vector<fs::path> texts;
  for (const auto& entry : fs::directory_iterator(shots))
    if (entry.path().extension() == ".txt") texts.push_back(entry.path());
  std::sort(texts.begin(), texts.end());
  ASSERT_GE(texts.size(), 2u);
  const std::string at_last_key = script::readFile(texts[texts.size() - 2]);
  EXPECT_NE(at_last_key.find("Thanks for using 'Quorva Roulette'"), std::string::npos);
  EXPECT_NE(at_last_key.find("You Know Which Key to Hit"), std::string::npos);
  fs::remove_all(shots);
}

}  // namespace
