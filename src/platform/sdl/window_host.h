// The window's side of the system services: its events become keys, its frames are presented at
// the right moments, and every wait of the game sleeps here while events keep coming in.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/screen_services.h"
#include "platform/sdl/key_overflow.h"
#include "platform/sdl/present_timing.h"
#include "platform/sdl/window_presenter.h"
#include "platform/system_services.h"

class WindowHost : public SystemHost, public ScreenObserver {
 public:
  using Clock = std::chrono::steady_clock;

  // Opens the window showing `screen`; throws NoDisplay when there is no display.
  explicit WindowHost(ScreenServices& screen);

  // The game's type-ahead buffer; keys arriving before it is attached wait in the overflow.
  void attachKeyBuffer(KeyBuffer& keys) { keys_ = &keys; }

  // Sleeps until `deadline`, taking events and presenting meanwhile. Closing the window throws
  // ProgramExit{0} from here, as from every other call that takes events.
  void sleepUntil(Clock::time_point deadline);

  SDL_Window* window() const { return presenter_.window(); }

  // SystemHost.
  void pumpEvents(KeyBuffer& keys) override;
  void waitForEvents(KeyBuffer& keys) override;
  void keyTaken(const Key&) override {}
  std::int64_t centisecondsSinceMidnight() override;
  void pause(int counts) override;

  // ScreenObserver.
  void beforeOverwritingUnpresentedText() override;
  void beforePicturePut(int x, int y) override;

 private:
  void handleEvent(const SDL_Event& event);
  // Takes every waiting event, moves keys on to the game and presents a frame when one is due.
  void pump();
  // Blocks for at most `timeout` or until an event comes, handling the event it returns.
  void waitForEvent(Clock::duration timeout);
  bool framePending(Clock::time_point now) const;
  void presentIfDue(Clock::time_point now);
  void presentNow(Clock::time_point now);

  ScreenServices& screen_;
  WindowPresenter presenter_;
  KeyOverflow overflow_;
  KeyBuffer* keys_ = nullptr;
  Clock::time_point blink_epoch_ = Clock::now();  // blinking starts shown from here
  Clock::duration refresh_interval_{};
  Clock::time_point next_present_slot_{};
  bool redraw_needed_ = true;  // the window was exposed, resized or switched to full screen
  bool shown_blink_visible_ = true;
  bool shown_blinks_ = false;  // whether anything blinked in the frame last presented
  std::optional<CellPosition> shown_line_cursor_;
  std::optional<present_timing::PicturePlace> last_put_;
  Clock::time_point last_animation_frame_at_{};
};
