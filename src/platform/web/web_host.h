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
#include "platform/kit/timeline/real_time_host.h"

class WebHost : public RealTimeHost {
 public:
  // Shows `screen` on the page and watches it from now on.
  explicit WebHost(ScreenServices& screen);

  // A key press on the page (KeyboardEvent.key and the modifier bits of browser_keys.h): true
  // when it is one of the game's keys, which then waits for the game in order.
  bool keyDown(std::string_view key, int modifiers);

  // SystemHost.
  void keyTaken(const Key& key) override;
  // The page shows why at once.
  void reportFailure(const std::string& message) override;
  bool failed() const { return failed_; }

 private:
  // RealTimeHost.
  void takeEvents(std::chrono::milliseconds timeout, EventWait wait) override;
  bool framePending() override;
  void present() override;

  ScreenServices& screen_;
  std::vector<std::uint8_t> rgba_;
  std::string announced_;  // what the screen reader's region holds
  bool failed_ = false;
};
