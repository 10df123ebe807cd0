// The music facade: reads music strings and plays them through the tone queue of the speaker.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/music_string.h"
#include "platform/tone.h"

class SpeakerHost;  // the host contract: platform/host/host_contract.h

class MusicPlayer {
 public:
  static constexpr std::size_t kQueueCapacity = kToneQueueEntries;

  explicit MusicPlayer(SpeakerHost& speaker);

  void playMusic(std::string_view text);
  // Plays only when the player chose music ("Y").
  void playTune(std::string_view text, std::string_view music_choice);
  // Drops what is queued and silences the speaker at once (the end of the process).
  void stop();

  const MusicSettings& settings() const { return settings_; }

 private:
  void queueEntry(const ToneEntry& entry);
  void forgetFinished();
  void waitForQueueToRunDown();

  SpeakerHost& speaker_;
  MusicSettings settings_;
  std::deque<ScheduledTone> unfinished_;  // entries handed to the speaker and not yet over
};
