// Input, presentation and the wait point of the terminal host.
#include "platform/terminal/terminal_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/process_exit.h"

namespace {

// The primary device attribute of sixel graphics.
constexpr int kSixelAttribute = 4;
constexpr std::size_t kReadBytes = 4096;
// A stop signal, or the terminal gone (the input ended, as on a hang-up), ends the game as the
// player closing the window does.
constexpr int kStoppedStatus = 0;

}  // namespace

TerminalHost::TerminalHost(ScreenServices& screen, TerminalSession& session, SignalWatch& signals,
                           const TerminalLook& look)
    : RealTimeHost(screen, kBlockCursorPhaseMs),
      screen_(screen),
      session_(session),
      signals_(signals),
      presenter_(look) {
  presenter_.setTerminal(session_.size(), caps_);
}

bool TerminalHost::framePending() {
  return presenter_.pending(screen_, blink().visibleAt(Clock::now()));
}

bool TerminalHost::present() {
  session_.write(presenter_.present(screen_, blink().presentPhase(screen_, Clock::now())));
  screen_.markPresented();
  return true;
}

void TerminalHost::handleInput(const TerminalInput& input) {
  if (const Key* key = std::get_if<Key>(&input)) {
    keyInbox().add(*key);
  } else if (const auto* attributes = std::get_if<DeviceAttributes>(&input)) {
    caps_.sixel = attributes->has(kSixelAttribute);
    presenter_.setTerminal(session_.size(), caps_);
  } else if (const auto* cell = std::get_if<CellSizeReport>(&input)) {
    // A terminal that tells its cell size here but not with the window size.
    presenter_.setTerminal(withCellSize(session_.size(), cell->width_px, cell->height_px), caps_);
  }
}

void TerminalHost::readInput(Clock::time_point now) {
  std::array<char, kReadBytes> buffer{};
  const ssize_t count = read(session_.inputFd(), buffer.data(), buffer.size());
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count <= 0) throw ProgramExit{kStoppedStatus};
  for (const TerminalInput& input :
       decoder_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)), now))
    handleInput(input);
}

void TerminalHost::handleSignals() {
  for (const int signal_number : signals_.take()) {
    if (signal_number == SIGWINCH) {
      presenter_.setTerminal(session_.size(), caps_);
      continue;
    }
    if (signal_number == SIGTSTP) {
      // The terminal goes back to the shell before the game stops.
      session_.suspend();
      SignalWatch::stopAsUnanswered();
      takeTerminalBack();
      continue;
    }
    if (signal_number == SIGCONT) {
      // Also after a plain SIGSTOP: a shell may have used the terminal meanwhile.
      takeTerminalBack();
      continue;
    }
    // Interrupt, terminate, hang-up: the game ends at once; the terminal is restored on the way.
    throw ProgramExit{kStoppedStatus};
  }
}

void TerminalHost::takeTerminalBack() {
  session_.resume();
  // The shell may have resized or drawn over the terminal meanwhile.
  presenter_.setTerminal(session_.size(), caps_);
  presenter_.drawAfresh();
}

std::chrono::milliseconds TerminalHost::withinInputDeadline(std::chrono::milliseconds timeout,
                                                            Clock::time_point now) const {
  const auto due = decoder_.deadline();
  if (!due) return timeout;
  // Rounded up, so that the lone Esc is due when the wait ends.
  const auto until_due = std::chrono::ceil<std::chrono::milliseconds>(*due - now);
  return std::clamp(until_due, std::chrono::milliseconds::zero(), timeout);
}

void TerminalHost::takeEvents(std::chrono::milliseconds timeout, EventWait wait) {
  const Clock::time_point start = Clock::now();
  if (wait == EventWait::None) timeout = std::chrono::milliseconds::zero();
  std::array<pollfd, 2> fds{pollfd{session_.inputFd(), POLLIN, 0},
                            pollfd{signals_.fd(), POLLIN, 0}};
  const int ready =
      poll(fds.data(), fds.size(), static_cast<int>(withinInputDeadline(timeout, start).count()));
  const Clock::time_point now = Clock::now();
  if (ready > 0) {
    if ((fds[1].revents & POLLIN) != 0) handleSignals();
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) readInput(now);
  }
  for (const TerminalInput& input : decoder_.expire(now)) handleInput(input);
}
