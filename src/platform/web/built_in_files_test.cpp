// Which path opens which built-in file.
#include "platform/web/built_in_files.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// BuiltInFile holds only a span of its bytes, so these arrays have to outlive the table built from
// them.
constexpr std::array<std::uint8_t, 2> kBoard{1, 2};
constexpr std::array<std::uint8_t, 1> kWheel{3};

TEST(BuiltInFiles, FindsTheNamedFileInTheRootOrCurrentDirectoryOnly) {
  // The cases expect addresses of these elements, so the test checks that the very entry is
  // returned, not an equal copy.
  const std::array<BuiltInFile, 2> files{{{"board.GRH", kBoard}, {"wheel1.GRH", kWheel}}};
  struct Case {
    std::string_view path;
    const BuiltInFile* expected;
  };
  const std::vector<Case> cases{
      {"board.GRH", &files[0]},    {"/board.GRH", &files[0]},
      {"./wheel1.GRH", &files[1]}, {"board.grh", nullptr},
      {"dir/board.GRH", nullptr},  {"//board.GRH", nullptr},
      {"../board.GRH", nullptr},   {"", nullptr},
      {"wheel2.GRH", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(findBuiltInFile(files, c.path), c.expected) << c.path;
}

}  // namespace
