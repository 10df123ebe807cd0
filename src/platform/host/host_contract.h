// The host contract: everything a front end provides so that the game runs on it.
//
// A new host starts here. The game reaches its platform only through the three facades
// (ScreenServices, SystemServices, MusicPlayer); their semantics are shared code, the same in
// every host. A host adds only what differs between front ends:
//   - SystemHost: its events become keys, its one blocking wait point, the time of day, pauses;
//   - SpeakerHost: the speaker's clock in ticks, waiting on it, and the sound output;
//   - ScreenObserver: the moments at which the picture must be shown (animation frames and the
//     brief states of flickering text), registered for the host's lifetime by
//     ScreenObserverRegistration.
//
// What a host may assume: the game runs on one thread and calls the host only from it; every
// wait of the game is a polling loop on pollKey, a pause, or a wait for the speaker; nothing is
// drawn while the host is inside one of its own calls. The end of the game (ProgramExit) and a
// platform failure (FatalError) arrive as exceptions through the host's calls; a host may throw
// ProgramExit itself (the window closed, a signal) and main returns its status.
//
// What a host can reuse, in the host kit (platform/kit/, library quorva_host_kit):
//   - FramePacer (present_timing.h): the one timeline of presentation: how long a wheel frame
//     and a flicker state stay up, and when a changed picture may be shown; a host applies it in
//     real time or in virtual time and so keeps the timeline every host shares;
//   - RealTimeHost: the base of a host that runs in real time: the timeline on the steady clock,
//     the time of day and the pauses, all through the host's one sleep;
//   - blink timing and ShownBlink (when a blink alone makes a frame due), the idle wait,
//     local_clock (time of day), pause_timing (one pause count);
//   - screen_render: the screen as an indexed or RGBA picture, the text grid, screenBlinks;
//   - window_geometry: the 4:3 picture in any window, with even integer-first scaling;
//   - SquareSynth, SynthSpeaker and ToneQueue: the band-limited square wave pulled by an audio
//     callback at any rate, asleep while there is nothing to play; VirtualSpeaker and VirtualClock
//     for hosts with no real time; WAV;
//   - KeyOverflow: keys that arrive while the type-ahead buffer is full, held in order;
//   - SoundSwitch: what a "sound off" key switches, plugged into the host's key by a
//     SoundSwitchRegistration for the speaker's lifetime; StopSignalWatcher: SIGINT, SIGTERM and
//     SIGHUP on a thread of their own; QuietStandardError: the sound libraries' chatter kept off
//     the player's terminal while a device is opened.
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
