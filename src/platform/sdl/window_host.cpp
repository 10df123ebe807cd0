// Events, presentation and waiting of the window host.
#include "platform/sdl/window_host.h"

#include <algorithm>

#include "platform/pause_timing.h"
#include "platform/process_exit.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/local_clock.h"

namespace {

using present_timing::blinkVisible;

// SDL waits in whole milliseconds: round up so that a wait never ends before its deadline.
int timeoutMs(WindowHost::Clock::duration timeout) {
  using std::chrono::milliseconds;
  const auto ms = std::chrono::ceil<milliseconds>(std::max(timeout, WindowHost::Clock::duration{}));
  return static_cast<int>(
      std::min<milliseconds::rep>(ms.count(), present_timing::kIdleWaitMs.count()));
}

}  // namespace

WindowHost::WindowHost(ScreenServices& screen)
    : screen_(screen), refresh_interval_(present_timing::refreshInterval(presenter_.refreshHz())) {}

bool WindowHost::framePending(Clock::time_point now) const {
  if (redraw_needed_ || screen_.changedSincePresented()) return true;
  if (screen_.lineCursor() != shown_line_cursor_) return true;
  // Nothing changed since the last frame, so whether anything blinks is what it was then.
  return shown_blinks_ && blinkVisible(now - blink_epoch_) != shown_blink_visible_;
}

void WindowHost::presentNow(Clock::time_point now) {
  // A cursor that moved starts its blink shown, so that it is seen at once while typing.
  if (screen_.lineCursor() != shown_line_cursor_) blink_epoch_ = now;
  const bool blink_visible = blinkVisible(now - blink_epoch_);
  presenter_.present(screen_, blink_visible);
  screen_.markPresented();
  redraw_needed_ = false;
  shown_blink_visible_ = blink_visible;
  shown_blinks_ = screenBlinks(screen_);
  shown_line_cursor_ = screen_.lineCursor();
  next_present_slot_ = now + refresh_interval_;
}

void WindowHost::presentIfDue(Clock::time_point now) {
  if (now >= next_present_slot_ && framePending(now)) presentNow(now);
}

void WindowHost::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramExit{0};
    case SDL_KEYDOWN: {
      const KeyDownMeaning meaning = meaningOfKeyDown(event.key.keysym.sym, event.key.keysym.mod);
      if (meaning.command == HostCommand::ToggleFullscreen && event.key.repeat == 0) {
        presenter_.toggleFullscreen();
        redraw_needed_ = true;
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
  if (keys_ != nullptr) overflow_.feed(*keys_);
  presentIfDue(Clock::now());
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
    if (framePending(now)) timeout = std::min(timeout, next_present_slot_ - now);
    waitForEvent(timeout);
  }
}

// The buffer was attached at start-up; the system services pump just before and after a wait.
void WindowHost::pumpEvents(KeyBuffer&) {
  pump();
}

void WindowHost::waitForEvents(KeyBuffer&) {
  const Clock::time_point now = Clock::now();
  const present_timing::WaitSituation situation{
      framePending(now), next_present_slot_ - now, shown_blinks_,
      present_timing::untilBlinkChange(now - blink_epoch_)};
  waitForEvent(present_timing::waitTimeout(situation));
}

std::int64_t WindowHost::centisecondsSinceMidnight() {
  return centisecondsSinceLocalMidnight(std::chrono::system_clock::now());
}

void WindowHost::pause(int counts) {
  const auto length = std::chrono::microseconds(static_cast<std::int64_t>(std::max(counts, 0)) *
                                                kPauseCountMicroseconds);
  sleepUntil(Clock::now() + length);
}

void WindowHost::beforeOverwritingUnpresentedText() {
  // Show the text about to be replaced for one frame (waiting for the next refresh if needed).
  sleepUntil(next_present_slot_);
  const Clock::time_point now = Clock::now();
  if (framePending(now)) presentNow(now);
}

void WindowHost::beforePicturePut(int x, int y) {
  const present_timing::PicturePlace place{x, y};
  const bool frame = present_timing::isAnimationFrame(last_put_, place);
  last_put_ = place;
  if (!frame) return;
  // The picture on the screen is an animation frame about to be replaced: let it be seen for its
  // time before the next one goes up.
  sleepUntil(last_animation_frame_at_ + present_timing::kWheelFramePaceMs);
  const Clock::time_point now = Clock::now();
  if (framePending(now)) {
    sleepUntil(next_present_slot_);
    presentNow(Clock::now());
  }
  last_animation_frame_at_ = Clock::now();
}
