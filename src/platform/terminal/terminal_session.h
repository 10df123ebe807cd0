// The terminal while the game runs in it: raw input, the alternate screen, the cursor hidden,
// the keypad transmitting (where the terminal database has the mode), and the error output held
// back from the screen. Given back as it was when the session ends,
// and (as far as a crashing process can) when the process dies of a fault.
#pragma once

#include <termios.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/terminal/picture_mode.h"
#include "platform/terminal/terminal_fitness.h"

class TerminalSession {
 public:
  // Throws FatalError when the terminal's modes cannot be read or set.
  TerminalSession(int input_fd, int output_fd, const TerminalKeys& keys);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  int inputFd() const { return input_fd_; }
  // Sends all of `bytes` (a terminal that has gone away is not an error: the game ends anyway).
  void write(std::string_view bytes);
  // The terminal's size now, in cells and, when it tells, in pixels.
  TerminalSize size() const;
  std::uint64_t bytesWritten() const { return bytes_written_; }

  // Gives the terminal back; what was written to the error output meanwhile follows it there.
  void restore();
  // While the game is stopped (Ctrl+Z from a shell, or `kill -TSTP`): the terminal as it was, and
  // the game's modes and screen again when it continues. The error output stays held.
  void suspend();
  void resume();

 private:
  int input_fd_ = -1;
  int output_fd_ = -1;
  std::string enter_;  // the game's modes, the keypad's among them
  std::string leave_;  // and the terminal's own again
  termios saved_{};
  termios raw_{};
  bool active_ = false;
  bool suspended_ = false;
  // The error output while the session lasts goes to a memory file, shown after the restore.
  int held_stderr_ = -1;
  int saved_stderr_ = -1;
  std::uint64_t bytes_written_ = 0;
};
