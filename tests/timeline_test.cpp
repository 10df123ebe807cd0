// One timeline: a scripted spin takes the time the window gives it, a whole number of frames
// from the key that starts it to the next key read, within what 5 to 29 turns take.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/kit/timeline/frame_pacer.h"
#include "support/script_run.h"

namespace {

struct KeyRead {
  long long tick = 0;
  std::string screen;  // as it stood when the key was taken
};

// The keys of a run with their ticks and the screen each was read at.
std::vector<KeyRead> keysRead(const script::Run& run) {
  std::vector<KeyRead> keys;
  for (const std::string& event : run.events) {
    if (event.find(" key ") == std::string::npos) continue;
    std::istringstream in(event);
    KeyRead key;
    in >> key.tick;
    keys.push_back(key);
  }
  for (std::size_t i = 0; i < keys.size() && i < run.screens.size(); ++i)
    keys[i].screen = run.screens[i];
  return keys;
}

TEST(Timeline, ASpinTakesAWholeNumberOfFramesWithinWhatItsTurnsTake) {
  constexpr long long kShortestSpin = (2 * 5 - 1) * pacing::kWheelFrameTicks;
  // The longest spin, with room for the frames that show the settlement's flickering figures.
  constexpr long long kLongestSpin =
      (2 * 29 - 1) * pacing::kWheelFrameTicks + 20 * pacing::kFrameTicks;
  struct Case {
    const char* opening;
    // With music a full tone queue may hold the game until a tone ends, off the frame grid.
    bool whole_frames;
  };
  for (const Case& c :
       {Case{script::kQuickOpening, true}, Case{script::kQuickOpeningWithMusic, false}}) {
    SCOPED_TRACE(c.opening);
    std::string keys = c.opening;
    for (int round = 0; round < 6; ++round) keys += "10\n17\nny";
    const script::Run run = script::run(keys, "1,2,3,4,5,6");
    const std::vector<KeyRead> read = keysRead(run);
    int spins = 0;
    for (std::size_t i = 0; i + 1 < read.size(); ++i) {
      if (read[i].screen.find("Another Bet?") == std::string::npos) continue;
      ++spins;
      const long long spin_ticks = read[i + 1].tick - read[i].tick;
      if (c.whole_frames) {
        EXPECT_EQ(spin_ticks % pacing::kFrameTicks, 0) << spin_ticks;
      }
      EXPECT_GE(spin_ticks, kShortestSpin);
      EXPECT_LE(spin_ticks, kLongestSpin);
    }
    EXPECT_EQ(spins, 6);
  }
}

}  // namespace
