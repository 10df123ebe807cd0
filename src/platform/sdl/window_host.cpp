// Events, presentation and waiting of the window host.
#include "platform/sdl/window_host.h"

#include <algorithm>
#include <string_view>

#include "platform/process_exit.h"
#include "platform/sdl/key_mapping.h"

namespace {

// SDL waits in whole milliseconds: round up so that a wait never ends before its deadline.
int timeoutMs(WindowHost::Clock::duration timeout) {
  using std::chrono::milliseconds;
  const auto ms = std::chrono::ceil<milliseconds>(std::max(timeout, WindowHost::Clock::duration{}));
  return static_cast<int>(
      std::min<milliseconds::rep>(ms.count(), present_timing::kIdleWaitMs.count()));
}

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

WindowHost::WindowHost(ScreenServices& screen) : screen_(screen), pacer_(screen, *this) {}

bool WindowHost::framePending() {
  return redraw_needed_ || screen_.changedSincePresented() ||
         blink_.frameDue(screen_, Clock::now());
}

void WindowHost::present() {
  presenter_.present(screen_, blink_.presentPhase(screen_, Clock::now()));
  screen_.markPresented();
  redraw_needed_ = false;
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
      if (meaning.key) overflow_.add(*meaning.key);
      break;
    }
    case SDL_TEXTINPUT:
      for (const Key& key : keysOfText(event.text.text)) overflow_.add(key);
      break;
    case SDL_WINDOWEVENT:
      // Whatever happened to the window (exposed, resized, restored), draw it afresh.
      redraw_needed_ = true;
      break;
    default:
      break;
  }
}

void WindowHost::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handleEvent(event);
  pacer_.presentIfDue();
}

void WindowHost::waitForEvent(Clock::duration timeout) {
  // The event the wait returns is handled here: on some X11 versions the next poll after an
  // interrupted wait wrongly reports an empty queue, which would hold that key back.
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeoutMs(timeout)) != 0) handleEvent(event);
}

void WindowHost::sleepUntil(Clock::time_point deadline) {
  for (;;) {
    pump();
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    Clock::duration timeout = deadline - now;
    if (framePending())
      timeout = std::min(timeout, ticks_.timeOfTick(pacer_.nextFrameTick()) - now);
    waitForEvent(timeout);
  }
}

void WindowHost::pumpEvents(KeyBuffer& keys) {
  pump();
  overflow_.feed(keys);
}

// The window's one wait point while the game polls for a key: until an event comes, the pending
// frame may be shown or the blink changes, whichever is first.
void WindowHost::waitForEvents(KeyBuffer&) {
  const Clock::time_point now = Clock::now();
  const present_timing::WaitSituation situation{framePending(),
                                                ticks_.timeOfTick(pacer_.nextFrameTick()) - now,
                                                blink_.matters(), blink_.untilChange(now)};
  waitForEvent(present_timing::waitTimeout(situation));
}
