// Setting the terminal up for the game and giving it back.
#include "platform/terminal/terminal_session.h"

#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/process_exit.h"

namespace {

// Alternate screen, cursor hidden, no wrapping at the right margin (the last column is written
// like any other), the screen cleared.
constexpr std::string_view kEnter = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[2J";
// Colours reset, the alternate screen cleared (a terminal that grew meanwhile would otherwise
// show a slice of the picture on the normal screen), wrapping and the cursor back, the sixel
// cursor mode back, the normal screen.
constexpr std::string_view kLeave = "\x1b[0m\x1b[2J\x1b[?8452l\x1b[?7h\x1b[?25h\x1b[?1049l";

// What a fault handler needs to give the terminal back: set before the handlers are installed.
int g_fault_input_fd = -1;
int g_fault_output_fd = -1;
termios g_fault_modes{};
// The keypad's mode back and kLeave, kept where a handler can write them from.
constexpr std::size_t kFaultLeaveBytes = 256;
std::array<char, kFaultLeaveBytes> g_fault_leave{};
std::size_t g_fault_leave_size = 0;
constexpr std::array kFaults = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

extern "C" void restoreOnFault(int signal_number) {
  // Only async-signal-safe calls: the terminal back, then the fault as it would have been.
  const ssize_t written = ::write(g_fault_output_fd, g_fault_leave.data(), g_fault_leave_size);
  static_cast<void>(written);
  tcsetattr(g_fault_input_fd, TCSANOW, &g_fault_modes);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace

TerminalSession::TerminalSession(int input_fd, int output_fd, const TerminalKeys& keys)
    : input_fd_(input_fd),
      output_fd_(output_fd),
      enter_(std::string(kEnter) + keys.transmit_on),
      leave_(keys.transmit_off + std::string(kLeave)) {
  if (tcgetattr(input_fd_, &saved_) != 0)
    throw FatalError(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
  termios raw = saved_;
  // Every key as it is typed, no echo, Ctrl+C and Ctrl+Z as keys, no flow control, no
  // translation of carriage returns; output as sent.
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  raw_ = raw;
  if (tcsetattr(input_fd_, TCSANOW, &raw_) != 0)
    throw FatalError(std::string("cannot set the terminal's modes: ") + std::strerror(errno));
  active_ = true;

  g_fault_input_fd = input_fd_;
  g_fault_output_fd = output_fd_;
  g_fault_modes = saved_;
  const std::string_view fault_leave = leave_.size() <= g_fault_leave.size() ? leave_ : kLeave;
  std::copy(fault_leave.begin(), fault_leave.end(), g_fault_leave.begin());
  g_fault_leave_size = fault_leave.size();
  for (const int fault : kFaults) signal(fault, restoreOnFault);

  // Messages of libraries (a sound system complaining) would scribble over the picture.
  if (isatty(STDERR_FILENO) == 1) {
    held_stderr_ = memfd_create("roulette-stderr", MFD_CLOEXEC);
    saved_stderr_ = held_stderr_ >= 0 ? dup(STDERR_FILENO) : -1;
    if (saved_stderr_ >= 0) dup2(held_stderr_, STDERR_FILENO);
  }
  write(enter_);
}

TerminalSession::~TerminalSession() {
  restore();
}

void TerminalSession::write(std::string_view bytes) {
  writeAll(output_fd_, bytes);
  bytes_written_ += bytes.size();
}

TerminalSize TerminalSession::size() const {
  winsize ws{};
  if (ioctl(output_fd_, TIOCGWINSZ, &ws) != 0) return {};
  return terminalSizeOf(ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel);
}

void TerminalSession::suspend() {
  if (!active_ || suspended_) return;
  suspended_ = true;
  writeAll(output_fd_, leave_);
  tcsetattr(input_fd_, TCSANOW, &saved_);
}

void TerminalSession::resume() {
  if (!active_) return;
  suspended_ = false;
  // Set again even when the game was stopped without a suspend (`kill -STOP`): whatever ran in
  // the terminal meanwhile may have changed its modes.
  tcsetattr(input_fd_, TCSANOW, &raw_);
  write(enter_);
}

void TerminalSession::restore() {
  if (!active_) return;
  active_ = false;
  if (!suspended_) writeAll(output_fd_, leave_);
  suspended_ = false;
  tcsetattr(input_fd_, TCSANOW, &saved_);
  for (const int fault : kFaults) signal(fault, SIG_DFL);
  if (saved_stderr_ >= 0) {
    dup2(saved_stderr_, STDERR_FILENO);
    close(saved_stderr_);
    // What was held back, after the terminal is given back.
    std::array<char, 4096> buffer{};
    lseek(held_stderr_, 0, SEEK_SET);
    for (ssize_t count = 0; (count = read(held_stderr_, buffer.data(), buffer.size())) > 0;)
      writeAll(STDERR_FILENO, std::string_view(buffer.data(), static_cast<std::size_t>(count)));
  }
  if (held_stderr_ >= 0) close(held_stderr_);
}
