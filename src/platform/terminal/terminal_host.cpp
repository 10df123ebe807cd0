// Input, presentation and the wait point of the terminal host.
#include "platform/terminal/terminal_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/kit/timeline/present_timing.h"
#include "platform/process_exit.h"
#include "platform/terminal/cursor_blink.h"

namespace {

// The primary device attribute of sixel graphics.
constexpr int kSixelAttribute = 4;
constexpr std::size_t kReadBytes = 4096;
// A stop signal, or the terminal gone (the input ended, as on a hang-up), ends the game as the
// player closing the window does.
constexpr int kStoppedStatus = 0;

// poll waits in whole milliseconds: round up so that a wait never ends before its deadline.
int timeoutMs(TerminalHost::Clock::duration timeout) {
  using std::chrono::milliseconds;
  const auto ms =
      std::chrono::ceil<milliseconds>(std::max(timeout, TerminalHost::Clock::duration{}));
  return static_cast<int>(
      std::min<milliseconds::rep>(ms.count(), present_timing::kIdleWaitMs.count()));
}

}  // namespace

TerminalHost::TerminalHost(ScreenServices& screen, TerminalSession& session, SignalWatch& signals,
                           ColorDepth depth)
    : screen_(screen),
      session_(session),
      signals_(signals),
      presenter_(depth),
      pacer_(screen, *this) {
  presenter_.setTerminal(session_.size(), caps_);
}

bool TerminalHost::blockCursorShown(Clock::time_point now) const {
  return cursor_blink::shown(now - blink_epoch_);
}

bool TerminalHost::framePending() {
  return presenter_.pending(screen_, blockCursorShown(Clock::now()));
}

void TerminalHost::present() {
  const Clock::time_point now = Clock::now();
  // A cursor that moved starts its blink shown, so that it is seen at once while typing.
  if (screen_.lineCursor() != shown_line_cursor_) blink_epoch_ = now;
  shown_line_cursor_ = screen_.lineCursor();
  session_.write(presenter_.present(screen_, blockCursorShown(now)));
  screen_.markPresented();
}

void TerminalHost::handleInput(const TerminalInput& input) {
  if (const Key* key = std::get_if<Key>(&input)) {
    overflow_.add(*key);
  } else if (const auto* attributes = std::get_if<DeviceAttributes>(&input)) {
    caps_.sixel = attributes->has(kSixelAttribute);
    presenter_.setTerminal(session_.size(), caps_);
  } else if (const auto* cell = std::get_if<CellSizeReport>(&input)) {
    // A terminal that tells its cell size here but not with the window size.
    TerminalSize size = session_.size();
    if (size.cell_width_px == 0 && size.cell_height_px == 0) {
      size.cell_width_px = cell->width_px;
      size.cell_height_px = cell->height_px;
    }
    presenter_.setTerminal(size, caps_);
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

TerminalHost::Clock::duration TerminalHost::withinInputDeadline(Clock::duration timeout,
                                                                Clock::time_point now) const {
  if (const auto due = decoder_.deadline()) return std::min(timeout, *due - now);
  return timeout;
}

void TerminalHost::takeEvents(Clock::duration timeout) {
  std::array<pollfd, 2> fds{pollfd{session_.inputFd(), POLLIN, 0},
                            pollfd{signals_.fd(), POLLIN, 0}};
  const int ready = poll(fds.data(), fds.size(), timeoutMs(timeout));
  const Clock::time_point now = Clock::now();
  if (ready > 0) {
    if ((fds[1].revents & POLLIN) != 0) handleSignals();
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) readInput(now);
  }
  for (const TerminalInput& input : decoder_.expire(now)) handleInput(input);
  pacer_.presentIfDue();
}

void TerminalHost::sleepUntil(Clock::time_point deadline) {
  for (;;) {
    takeEvents(Clock::duration::zero());
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    Clock::duration timeout = deadline - now;
    if (framePending())
      timeout = std::min(timeout, ticks_.timeOfTick(pacer_.nextFrameTick()) - now);
    takeEvents(withinInputDeadline(timeout, now));
  }
}

void TerminalHost::pumpEvents(KeyBuffer& keys) {
  takeEvents(Clock::duration::zero());
  overflow_.feed(keys);
}

// The terminal's one wait point while the game polls for a key: until input or a signal comes,
// the pending frame may be shown, a drawn cursor blinks, or a lone Esc is due, whichever is first.
void TerminalHost::waitForEvents(KeyBuffer& keys) {
  if (!overflow_.empty()) {
    overflow_.feed(keys);
    if (!keys.empty()) return;
  }
  const Clock::time_point now = Clock::now();
  const present_timing::WaitSituation situation{
      framePending(), ticks_.timeOfTick(pacer_.nextFrameTick()) - now,
      presenter_.drawsBlockCursor(screen_), cursor_blink::untilChange(now - blink_epoch_)};
  takeEvents(withinInputDeadline(present_timing::waitTimeout(situation), now));
}
