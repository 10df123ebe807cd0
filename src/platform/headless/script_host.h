// The headless host: keys from the type-ahead buffer only, a virtual clock, snapshots and an
// event log. The same game and facade code runs on it as in the window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/headless/event_log.h"
#include "platform/headless/snapshot_writer.h"
#include "platform/host/host_contract.h"
#include "platform/kit/sound/virtual_speaker.h"
#include "platform/kit/timeline/frame_pacer.h"
#include "platform/kit/timeline/virtual_clock.h"

// Thrown when the game waits for a key that can never come.
struct ScriptEnded {};

// The presentation timeline in virtual time: waits move the clock on, and presenting marks the
// screen as seen, so that a scripted run takes the time the window would.
class ScriptPresentation : private PresentationHost {
 public:
  ScriptPresentation(VirtualClock& clock, ScreenServices& screen);

  // Virtual time has passed (a pause, a wait for the speaker) or keys were taken.
  void presentIfDue() { pacer_.presentIfDue(); }

 private:
  std::int64_t timelineTicks() override { return clock_.now_ticks; }
  void waitUntilTimelineTick(std::int64_t tick) override;
  bool framePending() override;
  void present() override;

  VirtualClock& clock_;
  ScreenServices& screen_;
  FramePacer pacer_;
};

class ScriptSystemHost : public SystemHost {
 public:
  // Offered the buffer when it runs dry; returns false when no more keys will come.
  using KeyRefill = std::function<bool(KeyBuffer&)>;

  ScriptSystemHost(VirtualClock& clock, ScreenServices& screen, ScriptPresentation& presentation,
                   EventLog& events, SnapshotWriter& snapshots);

  void setKeyRefill(KeyRefill refill) { refill_ = std::move(refill); }

  void pumpEvents(KeyBuffer& keys) override;
  void waitForEvents(KeyBuffer& keys) override;
  void keyTaken(const Key& key) override;
  std::int64_t centisecondsSinceMidnight() override;
  void pause(int counts) override;
  // Kept for the caller, who says it on the error output.
  void reportFailure(const std::string& message) override { failure_ = message; }
  const std::string& failure() const { return failure_; }

 private:
  VirtualClock& clock_;
  ScreenServices& screen_;
  ScriptPresentation& presentation_;
  EventLog& events_;
  SnapshotWriter& snapshots_;
  KeyRefill refill_;
  std::string failure_;
};

// The virtual speaker, with every entry it is handed entered in the event log.
class ScriptSpeakerHost : public SpeakerHost {
 public:
  // Without `keep_sound` nothing of what sounds is kept (no sound file wanted).
  ScriptSpeakerHost(VirtualClock& clock, ScriptPresentation& presentation, EventLog& events,
                    bool keep_sound);

  std::int64_t nowTicks() override;
  void waitUntilTick(std::int64_t tick) override;
  void sound(const ScheduledTone& tone) override;
  void silence() override;

  const VirtualSpeaker& speaker() const { return speaker_; }

 private:
  VirtualSpeaker speaker_;
  ScriptPresentation& presentation_;
  EventLog& events_;
  bool keep_sound_ = true;
};
