// The reader of music strings: turns the text of a tune and the settings in force into the queue
// entries it plays and the settings it leaves behind. Pure; no sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/tone.h"

enum class Articulation { Legato, Normal, Staccato };
enum class MusicMode { Foreground, Background };

// The settings carry over from one string to the next for the whole run.
struct MusicSettings {
  int tempo = 120;         // quarter notes per minute, 32..255
  int default_length = 4;  // 1 whole, 2 half, 4 quarter, ... 1..64
  int octave = 4;          // 0..6
  Articulation articulation = Articulation::Normal;
  MusicMode mode = MusicMode::Foreground;
  friend bool operator==(const MusicSettings&, const MusicSettings&) = default;
};

struct MusicReading {
  std::vector<ToneEntry> entries;
  MusicSettings settings;
  // Offset of the command at which reading stopped, when the string is not valid. What came
  // before it stands: its entries are listed and its settings kept.
  std::optional<std::size_t> error_offset;
};

MusicReading readMusicString(std::string_view text, const MusicSettings& settings);

// The pitch of a note: `semitone` 0 (C) to 11 (B) in `octave` 0..6.
int noteFrequencyHz(int semitone, int octave);
// The length in units of a note or rest of `length` (1..64) with `dots` at `tempo`; 0 drops it.
int noteUnits(int tempo, int length, int dots);
// The queue length of an entry of `units`: one unit is one and a half ticks.
std::uint32_t unitsToTicks(int units);
