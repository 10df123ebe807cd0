// The headless host: keys from the type-ahead buffer only, a virtual clock, snapshots and an
// event log. The same game and facade code runs on it as in the window.
#pragma once

#include <functional>

#include "platform/headless/event_log.h"
#include "platform/headless/snapshot_writer.h"
#include "platform/screen_services.h"
#include "platform/speaker_host.h"
#include "platform/system_services.h"
#include "platform/virtual_clock.h"
#include "platform/virtual_speaker.h"

// Thrown when the game waits for a key that can never come.
struct ScriptEnded {};

class ScriptSystemHost : public SystemHost {
 public:
  // Offered the buffer when it runs dry; returns false when no more keys will come.
  using KeyRefill = std::function<bool(KeyBuffer&)>;

  ScriptSystemHost(VirtualClock& clock, ScreenServices& screen, EventLog& events,
                   SnapshotWriter& snapshots);

  void setKeyRefill(KeyRefill refill) { refill_ = std::move(refill); }

  void pumpEvents(KeyBuffer& keys) override;
  void waitForEvents(KeyBuffer& keys) override;
  void keyTaken(const Key& key) override;
  std::int64_t centisecondsSinceMidnight() override;
  void pause(int counts) override;

 private:
  VirtualClock& clock_;
  ScreenServices& screen_;
  EventLog& events_;
  SnapshotWriter& snapshots_;
  KeyRefill refill_;
};

// The virtual speaker, with every entry it is handed entered in the event log.
class ScriptSpeakerHost : public SpeakerHost {
 public:
  // Without `keep_sound` nothing of what sounds is kept (no sound file wanted).
  ScriptSpeakerHost(VirtualClock& clock, EventLog& events, bool keep_sound);

  std::int64_t nowTicks() override;
  void waitUntilTick(std::int64_t tick) override;
  void sound(const ScheduledTone& tone) override;
  void silence() override;

  const VirtualSpeaker& speaker() const { return speaker_; }

 private:
  VirtualSpeaker speaker_;
  EventLog& events_;
  bool keep_sound_ = true;
};
