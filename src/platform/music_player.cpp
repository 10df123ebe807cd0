// The music facade: reads a string, schedules its entries behind those still unfinished and hands
// them to the speaker, waiting when the queue is full or the string plays in the foreground.
#include "platform/music_player.h"

#include <algorithm>

#include "platform/host/host_contract.h"

namespace {
// A foreground string returns when the entry playing has this many ticks to go at most.
constexpr std::int64_t kForegroundLastTicks = 1;
// ... and at most this many tones or rests wait behind it.
constexpr std::size_t kForegroundWaitingEntries = 1;
}  // namespace

MusicPlayer::MusicPlayer(SpeakerHost& speaker) : speaker_(speaker) {}

void MusicPlayer::playMusic(std::string_view text) {
  const MusicReading reading = readMusicString(text, settings_);
  settings_ = reading.settings;
  for (const ToneEntry& entry : reading.entries) queueEntry(entry);
  if (settings_.mode == MusicMode::Foreground) waitForQueueToRunDown();
}

void MusicPlayer::playTune(std::string_view text, std::string_view music_choice) {
  if (music_choice == "Y") playMusic(text);
}

void MusicPlayer::stop() {
  speaker_.silence();
  unfinished_.clear();
}

void MusicPlayer::forgetFinished() {
  const std::int64_t now = speaker_.nowTicks();
  while (!unfinished_.empty() && endTick(unfinished_.front()) <= now) unfinished_.pop_front();
}

void MusicPlayer::queueEntry(const ToneEntry& entry) {
  forgetFinished();
  if (unfinished_.size() >= kQueueCapacity) {
    speaker_.waitUntilTick(endTick(unfinished_.front()));
    forgetFinished();
    // The speaker has played up to the end of the oldest; never wait twice for the same entry.
    if (unfinished_.size() >= kQueueCapacity) unfinished_.pop_front();
  }
  const std::int64_t now = speaker_.nowTicks();
  const std::int64_t start = unfinished_.empty() ? now : std::max(now, endTick(unfinished_.back()));
  const ScheduledTone scheduled{start, entry};
  speaker_.sound(scheduled);
  unfinished_.push_back(scheduled);
}

// Waits until at most one tone or rest waits behind the entry playing and that entry is in its
// last tick. Silences made by articulation do not count as waiting.
void MusicPlayer::waitForQueueToRunDown() {
  forgetFinished();
  // Walking back from the newest, the entries waiting behind only grow: the earliest entry with
  // few enough behind it is the one whose last tick ends the wait.
  const ScheduledTone* last_to_wait_for = nullptr;
  std::size_t waiting_behind = 0;
  for (auto it = unfinished_.rbegin();
       it != unfinished_.rend() && waiting_behind <= kForegroundWaitingEntries; ++it) {
    last_to_wait_for = &*it;
    if (it->entry.kind != ToneKind::Silence) ++waiting_behind;
  }
  if (last_to_wait_for == nullptr) return;
  speaker_.waitUntilTick(
      std::max(speaker_.nowTicks(), endTick(*last_to_wait_for) - kForegroundLastTicks));
}
