// The music facade: reads music strings and plays them through the tone queue of the speaker.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/speaker_host.h"
#include "platform/tone.h"

enum class Articulation { Legato, Normal, Staccato };
enum class MusicMode { Foreground, Background };

// The settings carry over from one string to the next for the whole run.
struct MusicSettings {
  int tempo = 120;          // quarter notes per minute, 32..255
  int default_length = 4;   // 1 whole, 2 half, 4 quarter, ... 1..64
  int octave = 4;           // 0..6
  Articulation articulation = Articulation::Normal;
  MusicMode mode = MusicMode::Foreground;
};

class MusicPlayer {
 public:
  static constexpr std::size_t kQueueCapacity = 38;

  explicit MusicPlayer(SpeakerHost& speaker);

  void playMusic(std::string_view text);
  // Plays only when the player chose music ("Y").
  void playTune(std::string_view text, std::string_view music_choice);
  // Drops what is queued and silences the speaker at once (the end of the process).
  void stop();

  const MusicSettings& settings() const { return settings_; }

 private:
  SpeakerHost& speaker_;
  MusicSettings settings_;
  std::deque<ScheduledTone> unfinished_;  // entries handed to the speaker and not yet over
};
