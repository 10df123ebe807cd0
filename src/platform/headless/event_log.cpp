// The script's event log: one line per event, "<tick> <event>", in the order of virtual time.
#include "platform/headless/event_log.h"

#include <algorithm>

void EventLog::add(std::int64_t tick, std::string text) {
  events_.push_back(Event{tick, next_sequence_++, false, std::move(text)});
}

void EventLog::addTone(const ScheduledTone& tone) {
  events_.push_back(Event{tone.start_tick, next_sequence_++, true, toneEventText(tone.entry)});
}

void EventLog::dropTonesFrom(std::int64_t tick) {
  std::erase_if(events_, [tick](const Event& e) { return e.is_tone && e.tick >= tick; });
}

std::vector<std::string> EventLog::lines() const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.sequence < b.sequence;
  });
  std::vector<std::string> result;
  result.reserve(sorted.size());
  for (const auto& e : sorted) result.push_back(std::to_string(e.tick) + " " + e.text);
  return result;
}

std::string toneEventText(const ToneEntry& entry) {
  const std::string ticks = std::to_string(entry.duration_ticks);
  switch (entry.kind) {
    case ToneKind::Tone:
      return "tone " + std::to_string(entry.freq_hz) + " " + ticks;
    case ToneKind::Rest:
      return "rest " + ticks;
    case ToneKind::Silence:
      return "silence " + ticks;
  }
  return "rest " + ticks;
}
