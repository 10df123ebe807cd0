// xoshiro256** and splitmix64, the published constants and rotations.
#include "platform/random_generator.h"

namespace {

constexpr int kWordBits = 64;
constexpr int kFractionBits = 53;
constexpr double kFractionScale = 1.0 / static_cast<double>(std::uint64_t{1} << kFractionBits);

// Needs k from 1 to 63: with 0 the right shift would be by the full 64 bits, which is undefined.
constexpr std::uint64_t rotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (kWordBits - k));
}

}  // namespace

std::uint64_t splitMix64(std::uint64_t& state) {
  constexpr std::uint64_t kIncrement = 0x9E3779B97F4A7C15ULL;
  constexpr std::uint64_t kMultiplier1 = 0xBF58476D1CE4E5B9ULL;
  constexpr std::uint64_t kMultiplier2 = 0x94D049BB133111EBULL;
  constexpr int kShift1 = 30;
  constexpr int kShift2 = 27;
  constexpr int kShift3 = 31;
  state += kIncrement;
  std::uint64_t z = state;
  z = (z ^ (z >> kShift1)) * kMultiplier1;
  z = (z ^ (z >> kShift2)) * kMultiplier2;
  return z ^ (z >> kShift3);
}

// The parameter is a copy that serves as the running splitmix64 state, so the four words are
// successive outputs and the caller's value is untouched.
void RandomGenerator::seed(std::uint64_t seed_value) {
  // splitmix64 never gives four zero words in a row, so the state is never all zero.
  for (auto& word : state_) word = splitMix64(seed_value);
}

std::uint64_t RandomGenerator::nextBits() {
  constexpr std::uint64_t kScramble1 = 5;
  constexpr std::uint64_t kScramble2 = 9;
  constexpr int kRotate1 = 7;
  constexpr int kShift = 17;
  constexpr int kRotate2 = 45;
  // The result and t are both taken from state_[1] before the exclusive-ors change it. Each later
  // step uses words already updated, so reordering them gives another sequence.
  const std::uint64_t result = rotateLeft(state_[1] * kScramble1, kRotate1) * kScramble2;
  const std::uint64_t t = state_[1] << kShift;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotateLeft(state_[3], kRotate2);
  return result;
}

double RandomGenerator::nextFraction() {
  // Keeps the top 53 bits, which a double holds exactly. The largest result is 1 - 2^-53;
  // converting all 64 bits could round up to 1.
  return static_cast<double>(nextBits() >> (kWordBits - kFractionBits)) * kFractionScale;
}
