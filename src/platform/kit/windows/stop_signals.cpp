// The console control handler, and the wait that lets the game unwind before Windows ends it.
#include "platform/kit/windows/stop_signals.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Windows gives a console that is closing about five seconds before it ends the process.
constexpr auto kLongestUnwind = std::chrono::milliseconds(4500);

std::mutex watcher_mutex;
std::condition_variable watcher_gone;
std::function<void(int)> current_handler;  // empty while no watcher lives

bool endsTheProcessOnReturn(DWORD event) {
  return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

}  // namespace

StopSignalWatcher::StopSignalWatcher(std::function<void(int signal)> on_signal) {
  {
    const std::lock_guard lock(watcher_mutex);
    current_handler = std::move(on_signal);
  }
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

StopSignalWatcher::~StopSignalWatcher() {
  SetConsoleCtrlHandler(onConsoleEvent, FALSE);
  const std::lock_guard lock(watcher_mutex);
  current_handler = nullptr;
  watcher_gone.notify_all();
}

BOOL WINAPI StopSignalWatcher::onConsoleEvent(DWORD event) {
  std::function<void(int)> handler;
  {
    const std::lock_guard lock(watcher_mutex);
    handler = current_handler;
  }
  if (!handler) return FALSE;  // the next handler, or the default: the process ends
  handler(static_cast<int>(event));
  if (endsTheProcessOnReturn(event)) {
    std::unique_lock lock(watcher_mutex);
    watcher_gone.wait_for(lock, kLongestUnwind, [] { return !current_handler; });
  }
  return TRUE;
}
