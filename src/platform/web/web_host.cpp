// Keys, presentation and waiting of the web host.
#include "platform/web/web_host.h"

#include <algorithm>
#include <optional>

#include "platform/kit/timeline/present_timing.h"
#include "platform/web/browser.h"
#include "platform/web/browser_keys.h"
#include "platform/web/frame_pixels.h"
#include "platform/web/live_text.h"

namespace {

double milliseconds(WebHost::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(std::max(d, WebHost::Clock::duration{})).count();
}

}  // namespace

WebHost::WebHost(ScreenServices& screen) : screen_(screen), pacer_(screen, *this) {}

bool WebHost::keyDown(std::string_view key, int modifiers) {
  const std::optional<Key> game_key = gameKeyOfBrowserKey(key, modifiers);
  if (game_key) overflow_.add(*game_key);
  return game_key.has_value();
}

bool WebHost::framePending() {
  return screen_.changedSincePresented() || blink_.frameDue(screen_, Clock::now());
}

void WebHost::present() {
  const FrameSize size = framePixels(screen_, blink_.presentPhase(screen_, Clock::now()), rgba_);
  const std::optional<CellPosition> cursor = screen_.lineCursor();
  browser::showFrame(rgba_.data(), size.width, size.height, cursor ? cursor->row : 0,
                     cursor ? cursor->column : 0);
  screen_.markPresented();
}

void WebHost::sleepUntil(Clock::time_point deadline) {
  for (;;) {
    pacer_.presentIfDue();
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    Clock::duration timeout = deadline - now;
    if (framePending())
      timeout = std::min(timeout, ticks_.timeOfTick(pacer_.nextFrameTick()) - now);
    browser::waitForEvent(milliseconds(timeout), false);
  }
}

void WebHost::pumpEvents(KeyBuffer& keys) {
  pacer_.presentIfDue();
  overflow_.feed(keys);
}

// The page's one wait point while the game polls for a key: until a key comes, the pending frame
// may be shown or the blink changes, whichever is first. The screen reader hears the prompt now.
void WebHost::waitForEvents(KeyBuffer&) {
  const Clock::time_point now = Clock::now();
  const present_timing::WaitSituation situation{framePending(),
                                                ticks_.timeOfTick(pacer_.nextFrameTick()) - now,
                                                blink_.matters(), blink_.untilChange(now)};
  if (std::string text = liveText(screen_); text != announced_) {
    announced_ = std::move(text);
    browser::announce(announced_);
  }
  browser::waitForEvent(milliseconds(present_timing::waitTimeout(situation)), true);
}

void WebHost::keyTaken(const Key&) {
  browser::keyTaken();
}
