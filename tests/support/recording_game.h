// For tests of the game flow: a whole game over hosts that record what the game does (tones
// handed to the speaker, pauses, the screen at every key and pause) and take keys only from the
// type-ahead buffer.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/host/host_contract.h"
#include "platform/kit/picture/screen_render.h"
#include "platform/kit/timeline/pause_timing.h"
#include "platform/kit/timeline/virtual_clock.h"
#include "platform/music_player.h"
#include "platform/screen_services.h"
#include "platform/system_services.h"
#include "support/text_grid.h"

// Thrown when the game waits for a key and none is left.
struct OutOfKeys {};

// Counts every tone it is handed, also those that the exit silences before they sound.
class RecordingSpeaker : public SpeakerHost {
 public:
  explicit RecordingSpeaker(VirtualClock& clock) : clock_(clock) {}
  std::int64_t nowTicks() override { return clock_.now_ticks; }
  void waitUntilTick(std::int64_t tick) override {
    clock_.now_ticks = std::max(clock_.now_ticks, tick);
  }
  void sound(const ScheduledTone& tone) override {
    if (tone.entry.kind == ToneKind::Tone) ++tones_handed;
  }
  void silence() override {}

  int tones_handed = 0;

 private:
  VirtualClock& clock_;
};

class RecordingSystemHost : public SystemHost {
 public:
  RecordingSystemHost(VirtualClock& clock, ScreenServices& screen)
      : clock_(clock), screen_(screen) {}
  void pumpEvents(KeyBuffer&) override {}
  void waitForEvents(KeyBuffer&) override { throw OutOfKeys{}; }
  void keyTaken(const Key&) override { screens_at_keys.push_back(readTextGrid(screen_)); }
  std::int64_t centisecondsSinceMidnight() override { return 0; }
  void pause(int counts) override {
    pauses.push_back(counts);
    screens_at_pauses.push_back(readTextGrid(screen_));
    clock_.now_ticks += pauseTicks(counts);
  }
  void reportFailure(const std::string&) override {}

  std::vector<std::string> screens_at_keys;
  std::vector<int> pauses;
  std::vector<std::string> screens_at_pauses;

 private:
  VirtualClock& clock_;
  ScreenServices& screen_;
};

// Keeps the text on the screen at the moment the wheel first moves.
class FirstPictureWatcher : public ScreenObserver {
 public:
  explicit FirstPictureWatcher(ScreenServices& screen) : screen_(screen) {}
  void beforeOverwritingUnpresentedText() override {}
  void beforePicturePut(int, int) override {
    if (!seen) text_at_first_picture = readTextGrid(screen_);
    seen = true;
  }
  bool seen = false;
  std::string text_at_first_picture;

 private:
  ScreenServices& screen_;
};

// A game with its table drawn, as the opening and the end find it. The picture files are read
// from the current directory.
struct RecordedGame {
  RecordedGame() {
    screen.setGraphicsMode();
    screen.setColorScheme(0, 0);
    loadWheelImages(game);
    loadBoard(game);
    watching.emplace(screen, watcher);  // from here on: the table's own pictures are not watched
  }

  void typeAhead(const std::vector<Key>& keys) {
    for (const Key& key : keys) system.keyBuffer().push(key);
  }

  VirtualClock clock;
  RecordingSpeaker speaker{clock};
  ScreenServices screen;
  MusicPlayer music{speaker};
  RecordingSystemHost host{clock, screen};
  SystemServices system{host, screen, music};
  Game game{screen, system, music};
  FirstPictureWatcher watcher{screen};
  std::optional<ScreenObserverRegistration> watching;
};

// `count` characters of a text grid from (row, first), both from 1.
inline std::string gridCells(const std::string& grid, int row, int first, std::size_t count) {
  return text_grid::cells(grid, row, first, first + static_cast<int>(count) - 1);
}
