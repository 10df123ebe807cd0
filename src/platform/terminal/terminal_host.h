// The terminal's side of the system services: its input bytes become keys, the screen is
// presented on the shared timeline, and every wait of the game sleeps in one place, a poll on
// the input and the signal pipe with a deadline.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/real_time_host.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"

class TerminalHost : public RealTimeHost {
 public:
  // The blink of the line entry's block where the terminal draws it into the picture. Slower than
  // the window's: a terminal's own cursor blinks about this slowly, and every phase change is sent
  // down the line, which while the game waits should stay below a kilobyte in five seconds.
  static constexpr std::chrono::milliseconds kBlockCursorPhaseMs{500};

  // Shows `screen` in the session's terminal and watches it from now on. An interrupt, terminate
  // or hang-up signal, or the terminal going away, throws ProgramExit from every call that takes
  // events.
  TerminalHost(ScreenServices& screen, TerminalSession& session, SignalWatch& signals,
               const TerminalLook& look);

  // SystemHost: the failure is kept, to be told once the terminal is given back.
  void reportFailure(const std::string& message) override { failure_ = message; }
  const std::optional<std::string>& failure() const { return failure_; }

  // Whether a picture ever had to leave out a row that held something.
  bool pictureCut() const { return presenter_.contentLeftOut(); }

 private:
  // RealTimeHost.
  void takeEvents(std::chrono::milliseconds timeout, EventWait wait) override;
  bool framePending() override;
  bool present() override;

  void readInput(Clock::time_point now);
  void handleInput(const TerminalInput& input);
  void handleSignals();
  // After a stop: the game's modes and screen again, drawn whole.
  void takeTerminalBack();
  // The latest the wait may last: the decoder's Esc deadline, when one runs.
  std::chrono::milliseconds withinInputDeadline(std::chrono::milliseconds timeout,
                                                Clock::time_point now) const;

  ScreenServices& screen_;
  TerminalSession& session_;
  SignalWatch& signals_;
  TerminalPresenter presenter_;
  KeyDecoder decoder_;
  TerminalCapabilities caps_{};
  std::optional<std::string> failure_;
};
