// Events, presentation and waiting of the window host.
#include "platform/sdl/window_host.h"

#include <iostream>
#include <string_view>

#include "platform/process_exit.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/key_mapping.h"

namespace {

// The X keyboard also types the letter of Alt+M as text, queued right behind the key press: the
// host's own keys must not reach the game as letters.
void dropTextOfKey(SDL_Keycode keycode) {
  SDL_Event text;
  if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      text.type != SDL_TEXTINPUT)
    return;
  const std::string_view typed = text.text.text;
  const bool same_key = typed.size() == 1 && SDL_tolower(static_cast<unsigned char>(typed[0])) ==
                                                 static_cast<int>(keycode);
  if (same_key) SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
}

}  // namespace

WindowHost::WindowHost(ScreenServices& screen) : RealTimeHost(screen), screen_(screen) {}

bool WindowHost::framePending() {
  return redraw_needed_ || screen_.changedSincePresented() || blink().frameDue(Clock::now());
}

void WindowHost::present() {
  presenter_.present(screen_, blink().presentPhase(screen_, Clock::now()));
  screen_.markPresented();
  redraw_needed_ = false;
}

// The player sees why in a message box, a terminal on the error output.
void WindowHost::reportFailure(const std::string& message) {
  std::cerr << "roulette: " << message << '\n';
  failure_ = message;
}

void WindowHost::showFailure() const {
  if (failure_) showErrorBox(*failure_, window());
}

void WindowHost::plugIn(SoundSwitch* speaker) {
  sound_switch_ = speaker;
  if (sound_switch_ != nullptr) sound_switch_->setSoundOff(sound_off_);
}

void WindowHost::toggleSound() {
  sound_off_ = !sound_off_;
  if (sound_switch_ != nullptr) sound_switch_->setSoundOff(sound_off_);
  presenter_.showSoundOff(sound_off_);
}

void WindowHost::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramExit{0};
    case SDL_KEYDOWN: {
      const KeyDownMeaning meaning = meaningOfKeyDown(event.key.keysym.sym, event.key.keysym.mod);
      if (meaning.command != HostCommand::None) dropTextOfKey(event.key.keysym.sym);
      if (event.key.repeat == 0) {
        if (meaning.command == HostCommand::ToggleFullscreen) {
          presenter_.toggleFullscreen();
          redraw_needed_ = true;
        }
        if (meaning.command == HostCommand::ToggleSound) toggleSound();
      }
      if (meaning.key) keyInbox().add(*meaning.key);
      break;
    }
    case SDL_TEXTINPUT:
      for (const Key& key : keysOfText(event.text.text)) keyInbox().add(key);
      break;
    case SDL_WINDOWEVENT:
      // Whatever happened to the window (exposed, resized, restored), draw it afresh.
      redraw_needed_ = true;
      break;
    default:
      break;
  }
}

void WindowHost::takeEvents(std::chrono::milliseconds timeout, EventWait wait) {
  SDL_Event event;
  if (wait == EventWait::None) {
    while (SDL_PollEvent(&event) != 0) handleEvent(event);
    return;
  }
  // The event the wait returns is handled here: on some X11 versions the next poll after an
  // interrupted wait wrongly reports an empty queue, which would hold that key back.
  if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count())) != 0) handleEvent(event);
}
