// The random generator: its range, its repeatability from a seed, and an even spread.
#include "platform/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

TEST(RandomGenerator, SameSeedSameSequenceOtherSeedOtherSequence) {
  RandomGenerator a(42);
  RandomGenerator b(42);
  RandomGenerator c(43);
  std::vector<std::uint64_t> from_a;
  std::vector<std::uint64_t> from_b;
  std::vector<std::uint64_t> from_c;
  for (int i = 0; i < 8; ++i) {
    from_a.push_back(a.nextBits());
    from_b.push_back(b.nextBits());
    from_c.push_back(c.nextBits());
  }
  EXPECT_EQ(from_a, from_b);
  EXPECT_NE(from_a, from_c);
  // Seeding again starts the sequence over.
  a.seed(42);
  EXPECT_EQ(a.nextBits(), from_a[0]);
}

TEST(RandomGenerator, ZeroSeedStillRuns) {
  RandomGenerator generator(0);
  const std::uint64_t first = generator.nextBits();
  EXPECT_NE(generator.nextBits(), first);
}

TEST(RandomGenerator, FractionsFillZeroToOneEvenly) {
  // The game turns fractions into 1..38 and 1..7 with floor(n * r) + 1.
  constexpr int kPockets = 38;
  constexpr int kDraws = 380'000;
  constexpr int kExpected = kDraws / kPockets;
  constexpr int kTolerance = kExpected / 20;  // 5 %, some 15 standard deviations
  RandomGenerator generator(2024);
  std::array<int, kPockets> counts{};
  double smallest = 1;
  double largest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double r = generator.nextFraction();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    smallest = std::min(smallest, r);
    largest = std::max(largest, r);
    ++counts[static_cast<std::size_t>(r * kPockets)];
  }
  for (int count : counts) EXPECT_NEAR(count, kExpected, kTolerance);
  EXPECT_LT(smallest, 0.001);
  EXPECT_GT(largest, 0.999);
}

}  // namespace
