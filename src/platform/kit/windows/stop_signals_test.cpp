// The console's requests reach the watcher's callback with their event, on the thread the system
// calls the handler on; a close holds the handler (and so the process) until the game has ended.
// The events are played by calling the handler as the system does, as a test has no console.
#include "platform/kit/windows/stop_signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

TEST(ConsoleStopWatcher, HandsEachRequestOverAndTakesIt) {
  std::vector<int> seen;
  {
    const StopSignalWatcher watcher([&](int event) { seen.push_back(event); });
    for (const DWORD event : {DWORD{CTRL_C_EVENT}, DWORD{CTRL_BREAK_EVENT}})
      EXPECT_EQ(std::async(std::launch::async, StopSignalWatcher::onConsoleEvent, event).get(),
                TRUE);
  }
  EXPECT_EQ(seen, (std::vector<int>{CTRL_C_EVENT, CTRL_BREAK_EVENT}));
  // Without a watcher the request goes on to Windows' own handler, which ends the process.
  EXPECT_EQ(StopSignalWatcher::onConsoleEvent(CTRL_C_EVENT), FALSE);
}

TEST(ConsoleStopWatcher, ACloseWaitsForTheGameToEnd) {
  std::atomic<int> seen{-1};
  std::optional<StopSignalWatcher> watcher(std::in_place, [&](int event) { seen = event; });
  auto handled = std::async(std::launch::async, StopSignalWatcher::onConsoleEvent,
                            static_cast<DWORD>(CTRL_CLOSE_EVENT));
  // Handed over at once, but not let go while the game (the watcher) lives.
  EXPECT_EQ(handled.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  EXPECT_EQ(seen.load(), CTRL_CLOSE_EVENT);
  watcher.reset();
  ASSERT_EQ(handled.wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_EQ(handled.get(), TRUE);
}

}  // namespace
