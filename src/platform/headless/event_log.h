// The script's event log: one line per event, "<tick> <event>", in the order of virtual time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tone.h"

class EventLog {
 public:
  void add(std::int64_t tick, std::string text);
  // A queue entry, stamped with the tick at which it starts to sound.
  void addTone(const ScheduledTone& tone);
  // Entries that had not started by the end of the run never sounded; they leave the log.
  void dropTonesFrom(std::int64_t tick);
  // The lines in tick order; events of one tick keep the order in which they were added.
  std::vector<std::string> lines() const;

 private:
  struct Event {
    std::int64_t tick = 0;
    std::uint64_t sequence = 0;
    bool is_tone = false;
    std::string text;
  };
  std::vector<Event> events_;
  std::uint64_t next_sequence_ = 0;
};

std::string toneEventText(const ToneEntry& entry);
