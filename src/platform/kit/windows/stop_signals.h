// The console's requests to end (Ctrl+C, Ctrl+Break, the console window's close, log-off and
// shutdown), Windows' counterparts of the stop signals. The system calls the handler on a thread
// of its own, and there the watcher hands each request to `on_signal`, as the POSIX watcher does.
// Departure: each of them ends the window game as closing its window does, and a close, log-off or
// shutdown holds the system's handler until the game has unwound.
#pragma once

#include <windows.h>

#include <functional>

class StopSignalWatcher {
 public:
  // One watcher at a time; `on_signal` gets the console event (CTRL_C_EVENT and so on).
  explicit StopSignalWatcher(std::function<void(int signal)> on_signal);
  // After this no request is handed over; a close, log-off or shutdown that waits for the game to
  // end (the system ends the process once the handler returns) is let go.
  ~StopSignalWatcher();
  StopSignalWatcher(const StopSignalWatcher&) = delete;
  StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

  // What the system calls on its own thread for each console event; TRUE when it was taken.
  static BOOL WINAPI onConsoleEvent(DWORD event);
};
