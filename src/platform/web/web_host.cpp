// Keys, presentation and waiting of the web host.
#include "platform/web/web_host.h"

#include <optional>

#include "platform/kit/picture/screen_render.h"
#include "platform/web/browser.h"
#include "platform/web/browser_keys.h"
#include "platform/web/frame_pixels.h"
#include "platform/web/live_text.h"

// Departure: the page blinks the line cursor itself, over the canvas, so that a game waiting at a
// line entry makes no frame and runs no timer.
WebHost::WebHost(ScreenServices& screen)
    : RealTimeHost(screen, present_timing::kBlinkPhaseMs, CursorBlink::ByDisplay), screen_(screen) {
  browser::setCursorBlinkPhase(static_cast<int>(present_timing::kBlinkPhaseMs.count()));
}

bool WebHost::keyDown(std::string_view key, int modifiers) {
  const std::optional<Key> game_key =
      gameKeyOfBrowserKey(key, modifiers, screen_.lineCursor().has_value());
  if (game_key) keyInbox().add(*game_key);
  return game_key.has_value();
}

// A hidden page can show nothing, so nothing is pending there: the game keeps its timeline without
// waking for frames, and the page wakes it to show the picture of the moment once it is seen.
bool WebHost::framePending() {
  if (!browser::pageVisible()) return false;
  return screen_.changedSincePresented() || blink().frameDue(Clock::now());
}

void WebHost::present() {
  if (!browser::pageVisible()) return;
  const FrameSize size = framePixels(screen_, blink().presentPhase(screen_, Clock::now()), rgba_);
  const std::optional<CellPosition> cursor = screen_.lineCursor();
  const Rgb color = lineCursorColor(screen_);
  browser::showFrame(rgba_.data(), size.width, size.height, cursor ? cursor->row : 0,
                     cursor ? cursor->column : 0, (color.r << 16) | (color.g << 8) | color.b);
  screen_.markPresented();
}

// Keys arrive while the browser has the thread, so there is nothing to take without a wait. While
// the game waits for a key, the screen reader hears the prompt first.
void WebHost::takeEvents(std::chrono::milliseconds timeout, EventWait wait) {
  if (wait == EventWait::None) return;
  if (wait == EventWait::KeyPress) {
    if (std::string text = liveText(screen_); text != announced_) {
      announced_ = std::move(text);
      browser::announce(announced_);
    }
  }
  // Departure: the wait ends on a promise that the page's next key or timer resolves, so that a key
  // wakes the game at once; waiting for a key with nothing to show or blink, or hidden, no timer
  // at all.
  const bool still = wait == EventWait::KeyPress &&
                     (!browser::pageVisible() || (!framePending() && !blink().matters()));
  browser::waitForEvent(still ? browser::kUntilKey : static_cast<double>(timeout.count()),
                        wait == EventWait::KeyPress);
}

void WebHost::keyTaken(const Key&) {
  browser::keyTaken();
}

void WebHost::reportFailure(const std::string& message) {
  failed_ = true;
  browser::showFatal(message);
}
