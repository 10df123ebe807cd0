// Waiting for the stop signals with sigwait on a thread that has nothing else to do.
#include "platform/kit/posix/stop_signals.h"

sigset_t StopSignalWatcher::stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

StopSignalWatcher::StopSignalWatcher(std::function<void(int signal)> on_signal)
    : on_signal_(std::move(on_signal)) {
  const sigset_t set = stopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  thread_ = std::thread([this, set] {
    for (;;) {
      int signal = 0;
      if (sigwait(&set, &signal) != 0) continue;
      if (ending_.load(std::memory_order_acquire)) return;
      on_signal_(signal);
    }
  });
  native_ = thread_.native_handle();
}

StopSignalWatcher::~StopSignalWatcher() {
  // The thread sleeps in sigwait: a stop signal sent to it alone wakes it to see the end.
  ending_.store(true, std::memory_order_release);
  pthread_kill(native_, SIGHUP);
  thread_.join();
}
