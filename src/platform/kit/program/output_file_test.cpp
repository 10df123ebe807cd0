// Outputs whole or not at all: the target changes only on commit, nothing is left behind by a
// writer that never commits or fails, and a link stays a link.
#include "platform/kit/program/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::size_t entriesIn(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(OutputFile, TheTargetChangesOnlyWhenTheWholeFileIsCommitted) {
  const ScratchDirectory scratch("output");
  const fs::path target = scratch.path() / "out.txt";
  std::ofstream(target) << "old";
  {
    OutputFile file(target);
    file.write("new, but never committed");
    EXPECT_EQ(contentOf(target), "old");
  }
  EXPECT_EQ(contentOf(target), "old");
  EXPECT_EQ(entriesIn(scratch.path()), 1u);  // no temporary file left
  OutputFile file(target);
  file.write("new");
  file.commit();
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_EQ(entriesIn(scratch.path()), 1u);
}

TEST(OutputFile, ThroughALinkTheFileItNamesIsReplaced) {
  const ScratchDirectory scratch("output");
  const fs::path real = scratch.path() / "real.txt";
  const fs::path link = scratch.path() / "link.txt";
  std::ofstream(real) << "old";
  std::error_code no_link;
  fs::create_symlink(real, link, no_link);
  // Windows gives links to administrators alone (and wine to nobody).
  if (no_link) GTEST_SKIP() << "no symbolic links here: " << no_link.message();
  writeOutputFile(link, std::vector<std::uint8_t>{'n', 'e', 'w'});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentOf(real), "new");
}

TEST(OutputFile, FailuresNameTheTargetAndLeaveNothing) {
  const ScratchDirectory scratch("output");
  const fs::path in_missing_folder = scratch.path() / "missing" / "out.txt";
  try {
    writeOutputFile(in_missing_folder, {});
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + in_missing_folder.string() + ": No such file or directory");
  }
  // A folder of the target's name cannot be replaced by the file.
  const fs::path folder = scratch.path() / "folder";
  fs::create_directory(folder);
  EXPECT_THROW(writeOutputFile(folder, std::vector<std::uint8_t>{'x'}), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(entriesIn(scratch.path()), 1u);
}

}  // namespace
