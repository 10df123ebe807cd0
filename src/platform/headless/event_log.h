// The script's event log: one line per event, "<tick> <event>", in the order the game did them.
// A tone queue entry is logged when the game queues it, stamped with the tick at which it starts
// to sound, so waits for the speaker show as later ticks on the events that follow.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tone.h"

class EventLog {
 public:
  // A log that is not kept records nothing, so that long runs keep their memory flat.
  explicit EventLog(bool kept = true) : kept_(kept) {}

  void add(std::int64_t tick, const std::string& text);
  void addTone(const ScheduledTone& tone);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  bool kept_ = true;
  std::vector<std::string> lines_;
};

std::string toneEventText(const ToneEntry& entry);

// The log as its file, one line an event, written whole or not at all ("-": standard output);
// throws std::runtime_error naming the file when it cannot be.
void writeEventsFile(const std::filesystem::path& path, const EventLog& log);
