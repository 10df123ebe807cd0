// The terminal's side of the system services: its input bytes become keys, the screen is
// presented on the shared timeline, and every wait of the game sleeps in one place, a poll on
// the input and the signal pipe with a deadline.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/host/host_contract.h"
#include "platform/kit/timeline/frame_pacer.h"
#include "platform/kit/timeline/key_overflow.h"
#include "platform/kit/timeline/real_time_host.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"

class TerminalHost : public RealTimeHost {
 public:
  // Shows `screen` in the session's terminal and watches it from now on.
  TerminalHost(ScreenServices& screen, TerminalSession& session, SignalWatch& signals,
               ColorDepth depth);

  // Sleeps until `deadline`, taking input and presenting meanwhile. An interrupt, terminate or
  // hang-up signal, or the terminal going away, throws ProgramExit from here.
  void sleepUntil(Clock::time_point deadline) override;

  // SystemHost.
  void pumpEvents(KeyBuffer& keys) override;
  void waitForEvents(KeyBuffer& keys) override;
  void keyTaken(const Key&) override {}

 private:
  // PresentationHost.
  bool framePending() override;
  void present() override;

  bool blockCursorShown(Clock::time_point now) const;
  // Takes what has come (input, signals) waiting at most `timeout`, then presents if due.
  void takeEvents(Clock::duration timeout);
  void readInput(Clock::time_point now);
  void handleInput(const TerminalInput& input);
  void handleSignals();
  // After a stop: the game's modes and screen again, drawn whole.
  void takeTerminalBack();
  // The latest the wait may last: the decoder's Esc deadline, when one runs.
  Clock::duration withinInputDeadline(Clock::duration timeout, Clock::time_point now) const;

  ScreenServices& screen_;
  TerminalSession& session_;
  SignalWatch& signals_;
  TerminalPresenter presenter_;
  KeyDecoder decoder_;
  KeyOverflow overflow_;
  TerminalCapabilities caps_{};
  Clock::time_point blink_epoch_ = Clock::now();
  std::optional<CellPosition> shown_line_cursor_;
  FramePacer pacer_;  // last: it watches the screen once the rest is set up
};
