// The game's random numbers.
// Departure: xoshiro256** seeded through splitmix64, drawn as 53-bit fractions.
#pragma once

#include <array>
#include <cstdint>

// One step of splitmix64: advances `state` and returns a well-mixed 64-bit value.
std::uint64_t splitMix64(std::uint64_t& state);

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed_value = 0) { seed(seed_value); }

  // Every seed, 0 included, gives a full, non-zero state.
  void seed(std::uint64_t seed_value);
  std::uint64_t nextBits();
  // 0 <= r < 1, a multiple of 2^-53.
  double nextFraction();

 private:
  std::array<std::uint64_t, 4> state_{};
};
