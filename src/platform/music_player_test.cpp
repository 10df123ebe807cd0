// The music player on the virtual speaker: scheduling, the full queue, foreground waiting, the
// guard, settings that carry over, and stopping.
#include "platform/music_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/sound/virtual_speaker.h"
#include "platform/kit/timeline/virtual_clock.h"

namespace {

constexpr const char* kSpinFirst = "mb o3 ml t170 l4 p6 a o4 dfedfded";
constexpr const char* kSpinSecond = "mb o3 b- o4 c o3 a....";
constexpr const char* kFiveRests = "p4 p4 p4 p4 p4";
constexpr const char* kWin = "mb t 200 l8 abcdbc";
constexpr const char* kLose = "mb o3 l4 c o1 l2 c";

std::int64_t endOf(const ScheduledTone& t) {
  return t.start_tick + static_cast<std::int64_t>(t.entry.duration_ticks);
}

std::vector<int> frequencies(const std::vector<ScheduledTone>& timeline, std::size_t from) {
  std::vector<int> out;
  for (std::size_t i = from; i < timeline.size(); ++i)
    if (timeline[i].entry.kind == ToneKind::Tone) out.push_back(timeline[i].entry.freq_hz);
  return out;
}

class MusicPlayerTest : public testing::Test {
 protected:
  VirtualClock clock;
  VirtualSpeaker speaker{clock};
  MusicPlayer player{speaker};
};

TEST_F(MusicPlayerTest, EntriesFollowOneAnotherWithoutGaps) {
  player.playMusic(kSpinFirst);
  player.playMusic(kSpinSecond);
  const auto& timeline = speaker.timeline();
  ASSERT_EQ(timeline.size(), 13u);
  EXPECT_EQ(timeline.front().start_tick, 0);
  for (std::size_t i = 1; i < timeline.size(); ++i)
    EXPECT_EQ(timeline[i].start_tick, endOf(timeline[i - 1]));
  // Background: the game goes on at once; the whole spin tune lasts 141 + 11 * 211 + 406 ticks.
  EXPECT_EQ(clock.now_ticks, 0);
  EXPECT_EQ(endOf(timeline.back()), 141 + 11 * 211 + 406);
}

TEST_F(MusicPlayerTest, AnEntryAddedAfterTheQueueRanDryStartsNow) {
  player.playMusic("mb ml c");
  clock.now_ticks = 1000;
  player.playMusic("d");
  ASSERT_EQ(speaker.timeline().size(), 2u);
  EXPECT_EQ(speaker.timeline()[1].start_tick, 1000);
}

TEST_F(MusicPlayerTest, TheThirtyNinthEntryWaitsForTheFirstToEnd) {
  player.playMusic("mb");
  std::string rests;
  for (int i = 0; i < 38; ++i) rests += "p4";
  player.playMusic(rests);
  EXPECT_EQ(clock.now_ticks, 0);  // 38 fit
  player.playMusic("p4");
  EXPECT_EQ(clock.now_ticks, 300);
  ASSERT_EQ(speaker.timeline().size(), 39u);
  EXPECT_EQ(speaker.timeline()[38].start_tick, 38 * 300);
  // Each further entry waits for the next oldest.
  player.playMusic("p4 p4");
  EXPECT_EQ(clock.now_ticks, 900);
}

TEST_F(MusicPlayerTest, ArticulationSilencesCountAsQueueEntries) {
  // Normal articulation: 20 notes make 40 entries, so the 39th (the 20th note) waits.
  std::string notes = "mb";
  for (int i = 0; i < 20; ++i) notes += "c";
  player.playMusic(notes);
  EXPECT_EQ(speaker.timeline().size(), 40u);
  EXPECT_EQ(clock.now_ticks, 262 + 37);
}

TEST_F(MusicPlayerTest, FiveRestsHoldTheGameUntilTheFourthRestsLastTickInForeground) {
  player.playMusic(kFiveRests);
  EXPECT_EQ(clock.now_ticks, 4 * 300 - 1);  // about 2.06 s
  EXPECT_EQ(speaker.timeline().size(), 5u);
}

TEST_F(MusicPlayerTest, FiveRestsAfterTheSpinTuneAreQueuedBehindItInBackground) {
  player.playTune(kSpinFirst, "Y");
  player.playTune(kSpinSecond, "Y");
  const std::int64_t tune_end = endOf(speaker.timeline().back());
  player.playMusic(kFiveRests);
  EXPECT_EQ(clock.now_ticks, 0);
  ASSERT_EQ(speaker.timeline().size(), 18u);
  EXPECT_EQ(speaker.timeline()[13].start_tick, tune_end);
  EXPECT_EQ(endOf(speaker.timeline().back()), tune_end + 5 * 211);
}

TEST_F(MusicPlayerTest, ForegroundWaitIgnoresArticulationSilences) {
  struct Case {
    const char* text;
    std::int64_t waits_until;
  };
  const std::vector<Case> cases = {
      // One note: its tone is playing with only its silence behind it.
      {"c", 262 - 1},
      // Two notes: the first silence does not count, so the wait ends in the first tone's last
      // tick with one tone waiting behind it.
      {"c c", 262 - 1},
      // Three notes: the second tone must be playing.
      {"c c c", 299 + 262 - 1},
      {"ml c c c", 300 + 300 - 1},
  };
  for (const Case& c : cases) {
    VirtualClock fresh_clock;
    VirtualSpeaker fresh_speaker(fresh_clock);
    MusicPlayer fresh_player(fresh_speaker);
    fresh_player.playMusic(c.text);
    EXPECT_EQ(fresh_clock.now_ticks, c.waits_until) << c.text;
  }
}

TEST_F(MusicPlayerTest, ForegroundWaitCountsEntriesStillQueuedFromBefore) {
  player.playMusic("mb p4 p4 p4");
  player.playMusic("mf p4");
  // Four rests of 300 from tick 0: the third is playing with one behind it.
  EXPECT_EQ(clock.now_ticks, 900 - 1);
}

TEST_F(MusicPlayerTest, PlayTunePlaysOnlyWhenMusicWasChosen) {
  for (const char* choice : {"N", "y", "", "YES"}) {
    player.playTune(kWin, choice);
    EXPECT_TRUE(speaker.timeline().empty()) << choice;
  }
  EXPECT_EQ(player.settings(), MusicSettings{});  // not even the settings change
  player.playTune(kWin, "Y");
  EXPECT_EQ(speaker.timeline().size(), 12u);  // normal articulation: a silence after each note
}

TEST_F(MusicPlayerTest, WinAfterLoseSoundsInOctaveOne) {
  player.playTune(kSpinFirst, "Y");
  player.playTune(kSpinSecond, "Y");
  player.playTune(kLose, "Y");
  player.playTune(kLose, "Y");
  const std::size_t before_win = speaker.timeline().size();
  player.playTune(kWin, "Y");
  EXPECT_EQ(frequencies(speaker.timeline(), before_win),
            (std::vector<int>{220, 247, 131, 147, 247, 131}));
}

TEST_F(MusicPlayerTest, StopSilencesAndForgetsTheQueue) {
  player.playMusic("mb ml l1 c d e");
  speaker.waitUntilTick(500);
  player.stop();
  ASSERT_EQ(speaker.timeline().size(), 1u);
  EXPECT_EQ(speaker.timeline()[0].entry.duration_ticks, 500u);
  // Nothing is left to wait behind: the next entry starts now.
  player.playMusic("c");
  ASSERT_EQ(speaker.timeline().size(), 2u);
  EXPECT_EQ(speaker.timeline()[1].start_tick, 500);
}

TEST_F(MusicPlayerTest, InvalidStringsPlayWhatCameBeforeTheErrorAndNeverHang) {
  for (const char* text : {"c x d", "o9", "t", "b#", "mf c-", "\x01\xff", "p4 p0"}) {
    player.playMusic(text);
  }
  // "c" of the first string, and the rest of the last; nothing after an error.
  ASSERT_EQ(speaker.timeline().size(), 3u);
  EXPECT_EQ(speaker.timeline()[0].entry.freq_hz, 1047);
  EXPECT_EQ(speaker.timeline()[2].entry.kind, ToneKind::Rest);
}

}  // namespace
