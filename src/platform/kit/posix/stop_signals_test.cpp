// The stop signals reach the watcher's own thread, one call each, whoever sends them.
#include "platform/kit/posix/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(StopSignalWatcher, HandsEachStopSignalToItsOwnThread) {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<int> seen;
  std::vector<std::thread::id> threads;
  const StopSignalWatcher watcher([&](int signal) {
    const std::lock_guard lock(mutex);
    seen.push_back(signal);
    threads.push_back(std::this_thread::get_id());
    arrived.notify_all();
  });
  const std::vector<int> sent{SIGINT, SIGTERM, SIGHUP};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    // Sent to the whole process, as a launcher or a terminal does: blocked here, taken there.
    ASSERT_EQ(kill(getpid(), sent[i]), 0);
    std::unique_lock lock(mutex);
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(2), [&] { return seen.size() > i; }));
  }
  EXPECT_EQ(seen, sent);
  for (const std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

}  // namespace
