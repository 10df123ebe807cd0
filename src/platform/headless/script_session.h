// One scripted run of the whole game on the headless host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/event_log.h"
#include "platform/headless/script_host.h"
#include "platform/headless/script_options.h"
#include "platform/headless/snapshot_writer.h"
#include "platform/kit/program/game_assembly.h"
#include "platform/kit/timeline/virtual_clock.h"
#include "platform/screen_services.h"

// Exit statuses of roulette-script.
inline constexpr int kExitFatal = kFailureStatus;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitScriptEnded = 3;

// What a scripted run keeps beside the game: snapshots go to a directory, events and sound stay in
// memory until the run ends. A long run keeps only what it asks for.
struct ScriptRecording {
  std::string screens_dir;  // empty: no snapshots
  bool events = true;
  bool sound = true;
};

class ScriptSession {
 public:
  explicit ScriptSession(const ScriptRecording& recording = {});

  ScreenServices& screen() { return screen_; }
  SystemServices& system() { return assembled_.system(); }
  ScriptSystemHost& systemHost() { return system_host_; }
  Game& game() { return assembled_.game(); }
  const EventLog& events() const { return events_; }
  const VirtualClock& clock() const { return clock_; }
  const std::vector<ScheduledTone>& soundTimeline() const {
    return speaker_host_.speaker().timeline();
  }

  // Runs `body` (by default the whole game) to its end and returns the exit status; the reason
  // for a failure goes to `error_out` ("script ended" or the fatal message). Afterwards the music
  // is silent, the last snapshot written and "exit <status>" logged.
  int run(std::string& error_out);
  int run(std::string& error_out, const std::function<void(Game&)>& body);

 private:
  VirtualClock clock_;
  EventLog events_;
  SnapshotWriter snapshots_;
  ScreenServices screen_;
  ScriptPresentation presentation_;
  ScriptSpeakerHost speaker_host_;
  ScriptSystemHost system_host_;
  AssembledGame assembled_;
};

// roulette-script's whole run: the options are already parsed; returns the exit status.
int runScript(const ScriptOptions& options);
