// The signals that ask a program to end (interrupt, terminate, hang-up), taken on a thread of
// their own: the game thread may be anywhere, even inside a library call that blocks, when one
// comes, and a handler may do almost nothing; a thread may do what ending needs.
#pragma once

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

class StopSignalWatcher {
 public:
  // Blocks the stop signals in the calling thread and so in every thread it starts later: make
  // the watcher first, before any library starts a thread. Each stop signal that arrives is
  // then handed to `on_signal` on the watcher's own thread.
  explicit StopSignalWatcher(std::function<void(int signal)> on_signal);
  // Ends the watching thread; the signals stay blocked.
  ~StopSignalWatcher();
  StopSignalWatcher(const StopSignalWatcher&) = delete;
  StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

  static sigset_t stopSignals();

 private:
  std::function<void(int)> on_signal_;
  std::thread thread_;
  pthread_t native_ = {};
  std::atomic<bool> ending_{false};  // set before the thread is sent its last signal
};
