// The headless host: keys from the type-ahead buffer only, a virtual clock, snapshots and an
// event log.
#include "platform/headless/script_host.h"

#include "platform/headless/key_names.h"
#include "platform/kit/timeline/pause_timing.h"

namespace {

// Runs the game without real waiting: pauses and speaker waits move the shared virtual clock on,
// then give the pacer a chance to present, which here only marks the screen as seen. A taken key
// leaves a snapshot and a log line, a tone just a log line. When the buffer is dry and cannot be
// refilled, ScriptEnded unwinds the game.
constexpr std::int64_t kCentisecondsPerDay = 24LL * 60 * 60 * 100;

}  // namespace

// The pacer gets *this as its host, so pacer_ must stay declared after clock_ and screen_, which
// its callbacks use.
ScriptPresentation::ScriptPresentation(VirtualClock& clock, ScreenServices& screen)
    : clock_(clock), screen_(screen), pacer_(screen, *this) {}

void ScriptPresentation::waitUntilTimelineTick(std::int64_t tick) {
  // A tick already past changes nothing: the clock at 500 stays there when asked for 400.
  if (tick > clock_.now_ticks) clock_.now_ticks = tick;
}

bool ScriptPresentation::framePending() {
  return screen_.changedSincePresented();
}

void ScriptPresentation::present() {
  screen_.markPresented();
}

ScriptSystemHost::ScriptSystemHost(VirtualClock& clock, ScreenServices& screen,
                                   ScriptPresentation& presentation, EventLog& events,
                                   SnapshotWriter& snapshots)
    : clock_(clock),
      screen_(screen),
      presentation_(presentation),
      events_(events),
      snapshots_(snapshots) {}

void ScriptSystemHost::pumpEvents(KeyBuffer&) {
  presentation_.presentIfDue();
}

void ScriptSystemHost::waitForEvents(KeyBuffer& keys) {
  // Every wait of the game is a polling loop: an empty buffer can never fill again by itself.
  if (refill_ && refill_(keys)) return;
  throw ScriptEnded{};
}

void ScriptSystemHost::keyTaken(const Key& key) {
  // Snapshots are numbered by call, so the n-th key line in the log belongs to the n-th snapshot.
  snapshots_.write(screen_);
  events_.add(clock_.now_ticks, "key " + keyName(key));
}

std::int64_t ScriptSystemHost::centisecondsSinceMidnight() {
  // Tick 0 counts as midnight. Multiplying before the division loses less than one centisecond.
  const std::int64_t centis =
      clock_.now_ticks * tone_time::kTickNumerator * 100 / tone_time::kTickDenominator;
  return centis % kCentisecondsPerDay;
}

void ScriptSystemHost::pause(int counts) {
  if (counts > 0) clock_.now_ticks += pauseTicks(counts);
  presentation_.presentIfDue();
}

ScriptSpeakerHost::ScriptSpeakerHost(VirtualClock& clock, ScriptPresentation& presentation,
                                     EventLog& events, bool keep_sound)
    : speaker_(clock), presentation_(presentation), events_(events), keep_sound_(keep_sound) {}

std::int64_t ScriptSpeakerHost::nowTicks() {
  return speaker_.nowTicks();
}

void ScriptSpeakerHost::waitUntilTick(std::int64_t tick) {
  speaker_.waitUntilTick(tick);
  presentation_.presentIfDue();
}

void ScriptSpeakerHost::sound(const ScheduledTone& tone) {
  // The log gets the tone even when the speaker does not keep it.
  if (keep_sound_) speaker_.sound(tone);
  events_.addTone(tone);
}

void ScriptSpeakerHost::silence() {
  speaker_.silence();
}
