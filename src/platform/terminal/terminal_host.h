// The terminal's side of the system services: its input bytes become keys, the screen is
// presented on the shared timeline, and every wait of the game sleeps in one place, a poll on
// the input and the signal pipe with a deadline.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/kit/timeline/real_time_host.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"

class TerminalHost : public RealTimeHost, public SoundSwitchSocket {
 public:
  // Departure: the blink of the line entry's block where the terminal draws it into the picture.
  // Slower than the window's: a terminal's own cursor blinks about this slowly, and every phase
  // change is sent down the line, which while the game waits should stay below a kilobyte in five
  // seconds.
  static constexpr std::chrono::milliseconds kBlockCursorPhaseMs{500};

  // Shows `screen` in the session's terminal and watches it from now on; `key_strings` are the
  // terminal database's. An ending signal, Ctrl+C on the too-small screen, or the terminal going
  // away, throws ProgramExit from every call that takes events. The terminal is asked what it can
  // draw at the first look for events, once the game has loaded its pictures, so that a game
  // that cannot start asks nothing.
  TerminalHost(ScreenServices& screen, TerminalSession& session, SignalWatch& signals,
               const TerminalLook& look, std::vector<KeyString> key_strings = {});
  // Reads the terminal's answers still on their way (briefly), so that none reaches the shell.
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // SystemHost: Ctrl+C taken anywhere but at a line entry ends the game.
  void keyTaken(const Key& key) override;
  void lineEntryUnderWay(bool under_way) override { line_entry_under_way_ = under_way; }

  // The speaker whose sound Alt+M switches off and on.
  void plugIn(SoundSwitch* speaker) override;

  // SystemHost: the failure is kept, to be told once the terminal is given back.
  void reportFailure(const std::string& message) override { failure_ = message; }
  const std::optional<std::string>& failure() const { return failure_; }

  // Whether a picture ever had to leave out a row that held something.
  bool pictureCut() const { return presenter_.contentLeftOut(); }

 private:
  // RealTimeHost.
  void takeEvents(std::chrono::milliseconds timeout, EventWait wait) override;
  bool framePending() override;
  void present() override;

  void askTerminalOnce();
  void awaitAnswers();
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
  bool asked_ = false;     // the queries were sent
  bool answered_ = false;  // the last answer (the device attributes) came
  bool line_entry_under_way_ = false;
  SoundSwitch* sound_switch_ = nullptr;
  bool sound_off_ = false;
};
