// The signals the terminal host answers (a resize, a stop and its continuation, and every signal
// whose default would end the process), turned into bytes on a pipe so that the host's one wait
// point sees them beside the input.
#pragma once

#include <array>
#include <csignal>
#include <vector>

// Departure: the signals that end the game, each giving the terminal back on the way: besides
// interrupt, terminate and hang-up, the others whose default ends the process at once with the tty
// raw. A broken pipe among them: writing to a terminal that has gone away must not kill the game
// before it restores.
inline constexpr std::array kEndingSignals = {SIGTERM, SIGINT,  SIGHUP,  SIGQUIT,
                                              SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};

class SignalWatch {
 public:
  // Make it before the terminal is put in raw mode: a signal that comes from then on is held
  // for the host, which gives the terminal back.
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
