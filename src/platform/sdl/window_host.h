// The window's side of the system services: its events become keys, its frames are presented on
// the shared timeline, and every wait of the game sleeps here while events keep coming in.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/kit/timeline/frame_pacer.h"
#include "platform/kit/timeline/key_overflow.h"
#include "platform/kit/timeline/present_timing.h"
#include "platform/kit/timeline/real_time_host.h"
#include "platform/kit/timeline/shown_blink.h"
#include "platform/sdl/sdl_speaker_host.h"
#include "platform/sdl/window_presenter.h"

class WindowHost : public RealTimeHost, public SpeakerCompanion {
 public:
  // Opens the window showing `screen` and watches it from now on; throws NoDisplay when there is
  // no display.
  explicit WindowHost(ScreenServices& screen);

  // Sleeps until `deadline`, taking events and presenting meanwhile. Closing the window throws
  // ProgramExit{0} from here, as from every other call that takes events.
  void sleepUntil(Clock::time_point deadline) override;

  SDL_Window* window() const { return presenter_.window(); }
  // The speaker whose sound Alt+M switches off and on (none: the key only changes the title).
  // The switch's state carries over to a speaker plugged in later.
  void plugIn(SoundSwitch* speaker) override;

  // SystemHost.
  void pumpEvents(KeyBuffer& keys) override;
  void waitForEvents(KeyBuffer& keys) override;
  void keyTaken(const Key&) override {}

 private:
  // PresentationHost.
  bool framePending() override;
  void present() override;

  void handleEvent(const SDL_Event& event);
  void toggleSound();
  // Takes every waiting event and presents a frame when one is due; keys wait in the overflow
  // until the game next looks for one.
  void pump();
  // Blocks for at most `timeout` or until an event comes, handling the event it returns.
  void waitForEvent(Clock::duration timeout);

  ScreenServices& screen_;
  WindowPresenter presenter_;
  KeyOverflow overflow_;
  ShownBlink blink_;
  bool redraw_needed_ = true;  // the window was exposed, resized or switched to full screen
  bool sound_off_ = false;
  SoundSwitch* sound_switch_ = nullptr;
  FramePacer pacer_;  // last: it watches the screen once the window is there
};
