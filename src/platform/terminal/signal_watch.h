// The signals the terminal host answers (a resize, a stop and its continuation, and the ends:
// interrupt, terminate, hang-up), turned into bytes on a pipe so that the host's one wait point
// sees them beside the input.
#pragma once

#include <csignal>
#include <vector>

class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable when a signal has come.
  int fd() const { return read_fd_; }
  // The signals that came since the last call, in order.
  std::vector<int> take();
  // Stops the process as an unanswered SIGTSTP would, returning when it continues. Where no shell
  // could continue it (an orphaned process group) the kernel does not stop it and this returns
  // at once.
  static void stopAsUnanswered();

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
  struct Saved {
    int signal = 0;
    struct sigaction action {};
  };
  std::vector<Saved> saved_;
};
