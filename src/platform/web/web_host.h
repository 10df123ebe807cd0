// The page's side of the system services: key presses from the page become keys, frames go to the
// canvas on the shared timeline, and every wait of the game gives the thread back to the browser
// (Asyncify) until a key comes or the next thing is due.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/frame_pacer.h"
#include "platform/kit/timeline/key_overflow.h"
#include "platform/kit/timeline/real_time_host.h"
#include "platform/kit/timeline/shown_blink.h"

class WebHost : public RealTimeHost {
 public:
  // Shows `screen` on the page and watches it from now on.
  explicit WebHost(ScreenServices& screen);

  // A key press on the page (KeyboardEvent.key and the modifier bits of browser_keys.h): true
  // when it is one of the game's keys, which then waits for the game in order.
  bool keyDown(std::string_view key, int modifiers);

  // Sleeps until `deadline`, taking keys and presenting meanwhile.
  void sleepUntil(Clock::time_point deadline) override;

  // SystemHost.
  void pumpEvents(KeyBuffer& keys) override;
  void waitForEvents(KeyBuffer& keys) override;
  void keyTaken(const Key& key) override;

 private:
  // PresentationHost.
  bool framePending() override;
  void present() override;

  ScreenServices& screen_;
  KeyOverflow overflow_;
  std::vector<std::uint8_t> rgba_;
  ShownBlink blink_;
  std::string announced_;  // what the screen reader's region holds
  FramePacer pacer_;       // last: it watches the screen once the host is there
};
