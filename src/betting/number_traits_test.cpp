// The properties of the winning number.
#include "betting/number_traits.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/betting_session.h"

namespace {

// Checks the number's properties twice: as the plain lookup traitsOf and as the game operation
// that stores them in the state. The first two tests call traitsOf directly, by hand-picked
// samples and then by totals over 1 to 36. The last test runs computeNumberTraits several times in
// one BettingSession, because what it checks is what an earlier number left in the state.
TEST(TraitsOf, GivesParityDozenColumnAndColour) {
  struct Case {
    int number;
    const char* parity;
    const char* dozen;
    const char* column;
    const char* color;
  };
  const Case cases[] = {
      {1, "O", "1", "1", "R"},  {10, "E", "1", "1", "B"}, {11, "O", "1", "2", "B"},
      {12, "E", "1", "3", "R"}, {13, "O", "2", "1", "B"}, {17, "O", "2", "2", "B"},
      {19, "O", "2", "1", "R"}, {24, "E", "2", "3", "B"}, {25, "O", "3", "1", "R"},
      {28, "E", "3", "1", "B"}, {29, "O", "3", "2", "B"}, {36, "E", "3", "3", "R"},
  };
  for (const Case& c : cases) {
    const auto traits = traitsOf(c.number);
    // The lines below dereference the optional, so an empty one has to stop the test here.
    ASSERT_TRUE(traits.has_value()) << c.number;
    EXPECT_EQ(traits->parity, c.parity) << c.number;
    EXPECT_EQ(traits->dozen, c.dozen) << c.number;
    EXPECT_EQ(traits->column, c.column) << c.number;
    EXPECT_EQ(traits->color, c.color) << c.number;
  }
  for (int none : {0, kNumberZero, kNumberDoubleZero}) EXPECT_FALSE(traitsOf(none)) << none;
}

TEST(TraitsOf, EveryValueOfAFieldComesUpEquallyOften) {
  std::map<std::string, int> parity, dozen, column, color;
  for (int n = 1; n <= kHighestNumber; ++n) {
    // Dereferenced unchecked: the loop relies on every number from 1 to 36 having traits.
    const NumberTraits traits = *traitsOf(n);
    ++parity[traits.parity];
    ++dozen[traits.dozen];
    ++column[traits.column];
    ++color[traits.color];
  }
  // Whole maps are compared, so a stray value would fail as an extra key even if the expected
  // counts were right.
  EXPECT_EQ(parity, (std::map<std::string, int>{{"E", 18}, {"O", 18}}));
  EXPECT_EQ(dozen, (std::map<std::string, int>{{"1", 12}, {"2", 12}, {"3", 12}}));
  EXPECT_EQ(column, (std::map<std::string, int>{{"1", 12}, {"2", 12}, {"3", 12}}));
  EXPECT_EQ(color, (std::map<std::string, int>{{"B", 18}, {"R", 18}}));
}

TEST(ComputeNumberTraits, ZeroAndDoubleZeroKeepTheLastNumbersTraits) {
  BettingSession game;
  game.state().winningNumber = kNumberZero;
  ASSERT_TRUE(game.run(computeNumberTraits));
  EXPECT_TRUE(game.state().traits.color.empty());  // no number 1..36 yet

  // 17 fills all four fields, so a zero that cleared or changed one of them would show below.
  game.state().winningNumber = 17;
  ASSERT_TRUE(game.run(computeNumberTraits));
  for (int number : {kNumberZero, kNumberDoubleZero}) {
    game.state().winningNumber = number;
    ASSERT_TRUE(game.run(computeNumberTraits));
    EXPECT_EQ(game.state().traits.parity, "O");
    EXPECT_EQ(game.state().traits.dozen, "2");
    EXPECT_EQ(game.state().traits.column, "2");
    EXPECT_EQ(game.state().traits.color, "B");
  }
}

}  // namespace
