// The window's side of the system services: its events become keys, its frames are presented on
// the shared timeline, and every wait of the game sleeps here while events keep coming in.
#pragma once

#include <optional>
#include <string>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/kit/timeline/real_time_host.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_presenter.h"

class WindowHost : public RealTimeHost, public SoundSwitchSocket {
 public:
  // Opens the window showing `screen` and watches it from now on; throws NoDisplay when there is
  // no display. Closing the window throws ProgramExit{0} from every call that takes events.
  explicit WindowHost(ScreenServices& screen);

  SDL_Window* window() const { return presenter_.window(); }
  // The speaker whose sound Alt+M switches off and on (none: the key only changes the title).
  // The switch's state carries over to a speaker plugged in later.
  void plugIn(SoundSwitch* speaker) override;

  // SystemHost: the failure goes to the error output at once, and into the error box once the
  // sound is closed (showFailure).
  void reportFailure(const std::string& message) override;
  // Shows the failure reported, if any, in a message box over the window, until dismissed.
  void showFailure() const;

 private:
  // RealTimeHost.
  void takeEvents(std::chrono::milliseconds timeout, EventWait wait) override;
  bool framePending() override;
  void present() override;

  void handleEvent(const SDL_Event& event);
  void toggleSound();

  ScreenServices& screen_;
  WindowPresenter presenter_;
  bool redraw_needed_ = true;  // the window was exposed, resized or switched to full screen
  bool sound_off_ = false;
  SoundSwitch* sound_switch_ = nullptr;
  std::optional<std::string> failure_;
};
