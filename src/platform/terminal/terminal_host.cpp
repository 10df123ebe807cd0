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
// What the host asks the terminal: the size of a character cell in pixels, then its primary
// device attributes (sixel support). Every terminal answers the attributes, and answers in
// order, so their answer is the last of all.
constexpr std::string_view kQueries = "\x1b[16t\x1b[c";
// How long the end waits for answers still on their way (over ssh they take a round trip).
constexpr std::chrono::milliseconds kAnswerWaitMs{300};

}  // namespace

TerminalHost::TerminalHost(ScreenServices& screen, TerminalSession& session, SignalWatch& signals,
                           const TerminalLook& look, std::vector<KeyString> key_strings)
    : RealTimeHost(screen, kBlockCursorPhaseMs),
      screen_(screen),
      session_(session),
      signals_(signals),
      presenter_(look),
      decoder_(std::move(key_strings)) {
  presenter_.setTerminal(session_.size(), caps_);
}

TerminalHost::~TerminalHost() {
  awaitAnswers();
}

void TerminalHost::askTerminalOnce() {
  if (asked_) return;
  asked_ = true;
  session_.write(kQueries);
}

// Departure: the answers still on their way are read before the terminal is given back.
void TerminalHost::awaitAnswers() {
  const Clock::time_point deadline = Clock::now() + kAnswerWaitMs;
  std::array<char, kReadBytes> buffer{};
  while (asked_ && !answered_) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    pollfd input{session_.inputFd(), POLLIN, 0};
    const auto wait_ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    const int ready = poll(&input, 1, static_cast<int>(wait_ms.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    const ssize_t count = read(session_.inputFd(), buffer.data(), buffer.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return;
    // Keys typed meanwhile go with the game.
    for (const TerminalInput& answer :
         decoder_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)), now))
      if (std::holds_alternative<DeviceAttributes>(answer)) answered_ = true;
  }
}

void TerminalHost::keyTaken(const Key& key) {
  // Departure: a terminal has no close button, so Ctrl+C at a question (or any wait for a key)
  // ends the game as closing the window does; at a line entry it stays the game's break key.
  if (key == keys::ordinary(keys::kBreak) && !line_entry_under_way_)
    throw ProgramExit{kStoppedStatus};
}

void TerminalHost::plugIn(SoundSwitch* speaker) {
  sound_switch_ = speaker;
  if (sound_switch_ != nullptr) sound_switch_->setSoundOff(sound_off_);
}

bool TerminalHost::framePending() {
  return presenter_.pending(screen_, blink().visibleAt(Clock::now()));
}

void TerminalHost::present() {
  session_.write(presenter_.present(screen_, blink().presentPhase(screen_, Clock::now())));
  screen_.markPresented();
}

void TerminalHost::handleInput(const TerminalInput& input) {
  if (const Key* key = std::get_if<Key>(&input)) {
    // The too-small screen shows no game to answer, and says that Ctrl+C ends it: at once.
    if (*key == keys::ordinary(keys::kBreak) && presenter_.layout().mode == PictureMode::TooSmall)
      throw ProgramExit{kStoppedStatus};
    keyInbox().add(*key);
  } else if (std::holds_alternative<SoundKey>(input)) {
    sound_off_ = !sound_off_;
    if (sound_switch_ != nullptr) sound_switch_->setSoundOff(sound_off_);
  } else if (const auto* attributes = std::get_if<DeviceAttributes>(&input)) {
    answered_ = true;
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
      // Departure: the terminal goes back to the shell before the game stops.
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
    // Every other watched signal would end the process: the game ends at once, and the terminal
    // is restored on the way.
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
  askTerminalOnce();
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
