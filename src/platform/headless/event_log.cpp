// The script's event log.
#include "platform/headless/event_log.h"

#include "platform/kit/program/output_file.h"

// Turns game events into text lines held in memory, then writes them to a file in one go. Tones
// pass through the same add as other events, so a log that is not kept drops both.
void EventLog::add(std::int64_t tick, const std::string& text) {
  if (!kept_) return;
  lines_.push_back(std::to_string(tick) + " " + text);
}

void EventLog::addTone(const ScheduledTone& tone) {
  add(tone.start_tick, toneEventText(tone.entry));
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
  // Reached only if kind holds a value outside the three cases; it is then logged as a rest.
  return "rest " + ticks;
}

void writeEventsFile(const std::filesystem::path& path, const EventLog& log) {
  OutputFile file(path);
  for (const std::string& line : log.lines()) {
    file.write(line);
    file.write("\n");
  }
  file.commit();
}
