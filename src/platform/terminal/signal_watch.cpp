// The self-pipe of the terminal host's signals.
#include "platform/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/process_exit.h"

namespace {

// A handler writes each signal's number as one byte to a non-blocking pipe, and take() drains
// those bytes later in ordinary code. The constructor opens the pipe before installing handlers
// and keeps the old actions, which the destructor puts back before closing it. The write end is a
// global, so one watch at a time can receive signals.
constexpr std::array kWatched = {SIGWINCH, SIGTSTP, SIGCONT};

// The handler's only state: where to write. A signal handler may do no more than this.
volatile std::sig_atomic_t g_write_fd = -1;

extern "C" void noteSignal(int signal_number) {
  // The interrupted code may be about to read errno, which a failed write would change.
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal_number);
  if (g_write_fd >= 0) {
    const ssize_t written = ::write(g_write_fd, &byte, 1);
    static_cast<void>(written);  // a full pipe already holds a wake-up
  }
  errno = saved_errno;
}

}  // namespace

SignalWatch::SignalWatch() {
  std::array<int, 2> fds{};
  // Non-blocking at both ends: a full pipe can't hang the handler, and an empty one ends take()'s
  // loop.
  if (pipe2(fds.data(), O_NONBLOCK | O_CLOEXEC) != 0)
    throw FatalError("cannot watch for signals: no pipe");
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  g_write_fd = write_fd_;
  std::vector<int> watched(kWatched.begin(), kWatched.end());
  watched.insert(watched.end(), kEndingSignals.begin(), kEndingSignals.end());
  for (const int signal_number : watched) {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    Saved saved{signal_number, {}};
    sigaction(signal_number, &action, &saved.action);
    saved_.push_back(saved);
  }
}

SignalWatch::~SignalWatch() {
  for (const Saved& saved : saved_) sigaction(saved.signal, &saved.action, nullptr);
  g_write_fd = -1;
  close(read_fd_);
  close(write_fd_);
}

void SignalWatch::stopAsUnanswered() {
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &plain, &ours);
  // The process stops inside this call; our handler returns only after it continues, so SIGTSTP
  // must have its default action until then.
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

std::vector<int> SignalWatch::take() {
  std::vector<int> signals;
  std::array<unsigned char, 64> bytes{};
  for (;;) {
    const ssize_t count = read(read_fd_, bytes.data(), bytes.size());
    // An empty pipe gives -1 here, not a wait.
    if (count <= 0) break;
    for (ssize_t i = 0; i < count; ++i) signals.push_back(bytes[static_cast<std::size_t>(i)]);
  }
  return signals;
}
