// The host contract: everything a front end provides so that the game runs on it.
//
// Every wait the game can make, and where a host meets it:
//   - polling for a key (pollKey, line entry, every question): pumpEvents, then waitForEvents
//     while none is buffered;
//   - a pause (the "Good Luck!" sweep, the summary at the game end): pause;
//   - a wait for the speaker (a full tone queue, a tune played in the foreground, the end):
//     SpeakerHost::waitUntilTick;
//   - a wheel frame's put (the wheel turning): ScreenObserver::beforePicturePut, where the frame
//     on the screen is shown for its time;
//   - a flickering text state overwritten before it was shown: beforeOverwritingUnpresentedText.
// A host in real time gets all five from RealTimeHost (platform/kit/timeline/real_time_host.h)
// by writing three hooks (take events, frame pending, present); the script host
// (platform/headless/script_host.h) applies them in virtual time. The game is put together on a
// host in one place, platform/kit/program/game_assembly.h.
//
// The game reaches its platform only through the three facades (ScreenServices, SystemServices,
// MusicPlayer); their semantics are shared code, the same in every host. A host adds only what
// differs between front ends:
//   - SystemHost: its events become keys, its one blocking wait point, the time of day, pauses,
//     and how a failure is told;
//   - SpeakerHost: the speaker's clock in ticks, waiting on it, and the sound output;
//   - ScreenObserver: the moments at which the picture must be shown (animation frames and the
//     brief states of flickering text), registered for the host's lifetime by
//     ScreenObserverRegistration.
//
// What a host may assume: the game runs on one thread and calls the host only from it; nothing is
// drawn while the host is inside one of its own calls. The end of the game (ProgramExit) and a
// platform failure (FatalError) arrive as exceptions through the host's calls; a host may throw
// ProgramExit itself (the window closed, a signal), and the assembly returns its status.
//
// What a host can reuse, in the host kit (platform/kit/, libraries quorva_host_kit and, on POSIX
// systems, quorva_host_kit_posix):
//   - timeline/: FramePacer (the one timeline of presentation: how long a wheel frame and a
//     flicker state stay up, and when a changed picture may be shown, in real or virtual time),
//     RealTimeHost, HostSleep and sleepUntilSpeakerTick, ShownBlink, present_timing (the idle
//     wait), pause_timing, local_clock, tick_clock, KeyOverflow, VirtualClock;
//   - sound/: SquareSynth, SynthSpeaker and ToneQueue (the band-limited square wave pulled by an
//     audio callback at any rate, asleep while there is nothing to play), VirtualSpeaker, WAV,
//     SoundSwitch and SoundSwitchRegistration (what a "sound off" key switches);
//   - picture/: screen_render (the screen as an indexed or RGBA picture, the text grid,
//     screenBlinks), window_geometry and even_scaler (the 4:3 picture in any window);
//   - program/: playGame and AssembledGame, the command line's --help and --version, rigged
//     winning numbers;
//   - posix/: StopSignalWatcher (SIGINT, SIGTERM and SIGHUP on a thread of their own) and
//     QuietStandardError (the sound libraries' chatter kept off the player's terminal).
#pragma once

#include <cstdint>
#include <string>

#include "platform/key.h"
#include "platform/key_buffer.h"
#include "platform/music_player.h"
#include "platform/screen_services.h"
#include "platform/system_services.h"
#include "platform/tone.h"

// What a host adds for SystemServices: its events, its clock and its way of letting time pass.
class SystemHost {
 public:
  virtual ~SystemHost() = default;
  // Moves the keys the host has received into `keys` and presents a changed picture. Never blocks.
  virtual void pumpEvents(KeyBuffer& keys) = 0;
  // The game is waiting for a key and none is buffered: block until an event or a short deadline
  // (the host's one wait point), or end the run when no key can ever come (a script: throws).
  virtual void waitForEvents(KeyBuffer& keys) = 0;
  // Called just before a key is handed to the game.
  virtual void keyTaken(const Key& key) = 0;
  // A line entry begins (true) or ends (false). While one is under way Ctrl+C is its break key;
  // a host may give the key a meaning of its own elsewhere (the terminal, which has no close
  // button, ends the game with it at a question).
  virtual void lineEntryUnderWay(bool) {}
  // The time of day in hundredths of a second since midnight.
  virtual std::int64_t centisecondsSinceMidnight() = 0;
  // Lets `counts` counts of pause pass (pumping events meanwhile).
  virtual void pause(int counts) = 0;
  // The game failed (a picture file missing or broken): tells the player why, now or once the
  // host has given back what it holds (a terminal restored, the sound device closed).
  virtual void reportFailure(const std::string& message) = 0;
};

// What a host adds for MusicPlayer: the speaker's clock and its sound output.
class SpeakerHost {
 public:
  virtual ~SpeakerHost() = default;
  // The speaker's clock, in ticks.
  virtual std::int64_t nowTicks() = 0;
  // Lets the speaker play until its clock reaches `tick` (a window pumps its events meanwhile; the
  // script host advances virtual time).
  virtual void waitUntilTick(std::int64_t tick) = 0;
  // Hands an entry to the sound output, to sound from its start tick on.
  virtual void sound(const ScheduledTone& tone) = 0;
  // Drops everything handed over and not yet played, and silences the speaker at once.
  virtual void silence() = 0;
};

// What a host wants to hear of the screen's changes, to present them at the right moments.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  // A text cell written since the last presentation is about to change again: present first, so
  // that the earlier state (a flickering prompt) is seen for a frame.
  virtual void beforeOverwritingUnpresentedText() = 0;
  // A picture is about to be put at (x, y): a host paces animation frames here.
  virtual void beforePicturePut(int x, int y) = 0;
};

// An observer watches a screen for as long as this object lives, so that no host has to
// remember to unregister before it goes. One observer at a time: a registration made while
// another stands (a test watching a host's screen) hands the screen back to it at its end.
class ScreenObserverRegistration {
 public:
  ScreenObserverRegistration(ScreenServices& screen, ScreenObserver& observer)
      : screen_(screen), previous_(screen.observer_) {
    screen_.setObserver(&observer);
  }
  ~ScreenObserverRegistration() { screen_.setObserver(previous_); }
  ScreenObserverRegistration(const ScreenObserverRegistration&) = delete;
  ScreenObserverRegistration& operator=(const ScreenObserverRegistration&) = delete;

 private:
  ScreenServices& screen_;
  ScreenObserver* previous_ = nullptr;
};
