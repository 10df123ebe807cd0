// Prints the music figures: the game's tunes against their expected entries and lengths, the
// synthesiser's speed, and the pitch, duration and alias measurements of the spin tune's tones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "game/game_tunes.h"
#include "platform/kit/sound/partial_amplitude.h"
#include "platform/kit/sound/square_synth.h"
#include "platform/kit/sound/virtual_speaker.h"
#include "platform/kit/timeline/virtual_clock.h"
#include "platform/music_player.h"
#include "platform/music_string.h"

namespace {

// Runs three separate reports and prints each as a table. The tune and tone reports play strings
// through a MusicPlayer into a VirtualSpeaker, whose timeline of scheduled entries is the raw
// data. The speed and tone reports pass timelines to renderTimeline, and pitch, duration and
// aliasing are then worked out from the 16-bit samples alone. No playing state crosses from one
// report to the next, because each timeline comes from a new clock, speaker and player. Within one
// player the order of strings matters, since tempo and octave carry over from string to string.
constexpr int kRate = 48000;
constexpr double kSecondsPerTick =
    static_cast<double>(tone_time::kTickNumerator) / tone_time::kTickDenominator;

// The game's own strings (string literals, so their data ends in a zero).
constexpr const char* kSpinFirst = game_tunes::kSpinFirstPhrase.data();
constexpr const char* kSpinSecond = game_tunes::kSpinSecondPhrase.data();
constexpr const char* kFiveRests = game_tunes::kTooMuchRests.data();
constexpr const char* kWin = game_tunes::kWin.data();
constexpr const char* kLose = game_tunes::kLose.data();

// Counts CPU time of this process, not wall time, so waiting and other programs' work stay out of
// the speed figures. Only differences between two calls are used.
double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// What the game plays before a tune, and the tones (hz, ticks; 0 hz for a rest) it should give.
struct TuneFigure {
  const char* name;
  // Played first through the same player, so that the measured tune inherits the settings they
  // leave. The win tune shows it: it starts at 880 Hz after a spin tune but at 220 Hz, two octaves
  // lower, after a lose tune.
  std::vector<const char*> before;
  const char* text;
  std::vector<std::pair<int, std::uint32_t>> expected;
};

void printTuneFigures() {
  const std::vector<std::pair<int, std::uint32_t>> spin_first = {
      {0, 141},    {880, 211},  {1175, 211}, {1397, 211}, {1319, 211},
      {1175, 211}, {1397, 211}, {1175, 211}, {1319, 211}, {1175, 211}};
  const std::vector<TuneFigure> figures = {
      {"spin tune, first phrase", {}, kSpinFirst, spin_first},
      {"spin tune, second phrase",
       {kSpinFirst},
       kSpinSecond,
       {{932, 211}, {1047, 211}, {880, 406}}},
      {"win tune after a spin tune",
       {kSpinFirst, kSpinSecond},
       kWin,
       {{880, 90}, {988, 90}, {523, 90}, {587, 90}, {988, 90}, {523, 90}}},
      {"lose tune at tempo 170", {kSpinFirst, kSpinSecond}, kLose, {{523, 211}, {131, 423}}},
      {"lose tune at tempo 200", {kSpinFirst, kSpinSecond, kWin}, kLose, {{523, 180}, {131, 360}}},
      {"win tune after a lose tune",
       {kSpinFirst, kSpinSecond, kLose},
       kWin,
       {{220, 90}, {247, 90}, {131, 90}, {147, 90}, {247, 90}, {131, 90}}},
      {"five rests, music off", {}, kFiveRests, {{0, 300}, {0, 300}, {0, 300}, {0, 300}, {0, 300}}},
      {"five rests, music on",
       {kSpinFirst, kSpinSecond},
       kFiveRests,
       {{0, 211}, {0, 211}, {0, 211}, {0, 211}, {0, 211}}},
  };
  std::printf("Tunes (entries against the expected table; lengths on the speaker's clock)\n");
  std::printf("  %-28s %-6s %7s %8s %8s %12s\n", "tune", "match", "entries", "ticks", "seconds",
              "game held s");
  int mismatches = 0;
  for (const TuneFigure& f : figures) {
    // A fresh set for each figure keeps one row's tempo and octave from leaking into the next;
    // only `before` sets the starting state.
    VirtualClock clock;
    VirtualSpeaker speaker(clock);
    MusicPlayer player(speaker);
    for (const char* text : f.before) player.playMusic(text);
    // Start the measured tune on an empty queue, as far as its timing goes.
    clock.now_ticks += 100000;
    const std::int64_t start_clock = clock.now_ticks;
    // The timeline already holds the entries of the `before` strings, so the measured tune begins
    // at this index.
    const std::size_t first = speaker.timeline().size();
    player.playMusic(f.text);
    std::vector<std::pair<int, std::uint32_t>> got;
    std::int64_t ticks = 0;
    for (std::size_t i = first; i < speaker.timeline().size(); ++i) {
      const ToneEntry& e = speaker.timeline()[i].entry;
      ticks += e.duration_ticks;
      // Silence entries are left out of the comparison but still count in the ticks and entries
      // columns. Rests of another kind stay in and match the 0 hz rows of the table.
      if (e.kind != ToneKind::Silence) got.emplace_back(e.freq_hz, e.duration_ticks);
    }
    const bool match = got == f.expected;
    if (!match) ++mismatches;
    std::printf("  %-28s %-6s %7zu %8lld %8.3f %12.3f\n", f.name, match ? "yes" : "NO",
                speaker.timeline().size() - first, static_cast<long long>(ticks),
                static_cast<double>(ticks) * kSecondsPerTick,
                static_cast<double>(clock.now_ticks - start_clock) * kSecondsPerTick);
  }
  std::printf("  mismatching tunes: %d\n\n", mismatches);
}

// Plays both phrases `repeats` times through one player and sets end_tick to the tick at which the
// last entry stops. `repeats` must be at least 1, because back() needs a timeline that is not
// empty.
std::vector<ScheduledTone> spinTuneTimeline(std::int64_t& end_tick, int repeats) {
  VirtualClock clock;
  VirtualSpeaker speaker(clock);
  MusicPlayer player(speaker);
  for (int i = 0; i < repeats; ++i) {
    player.playMusic(kSpinFirst);
    player.playMusic(kSpinSecond);
  }
  const ScheduledTone& last = speaker.timeline().back();
  end_tick = last.start_tick + last.entry.duration_ticks;
  return speaker.timeline();
}

void printSpeed() {
  std::printf("Synthesiser speed at %d Hz (seconds of audio per CPU second)\n", kRate);
  std::int64_t end_tick = 0;
  // Has to run before the loads are built, as it fills in the end_tick that the first load copies.
  const auto spin = spinTuneTimeline(end_tick, 120);  // about nine minutes of the spin tune
  struct Load {
    const char* name;
    std::vector<ScheduledTone> timeline;
    std::int64_t end_tick;
  };
  const std::vector<Load> loads = {
      {"spin tune, repeated", spin, end_tick},
      {"top note 7902 Hz, held", {{0, {ToneKind::Tone, 7902, 65535}}}, 65535 * 5},
      {"silence", {}, 65535 * 5},
  };
  for (const Load& load : loads) {
    const double t0 = cpuSeconds();
    const auto samples = renderTimeline(load.timeline, load.end_tick, kRate);
    const double cpu = cpuSeconds() - t0;
    const double audio = static_cast<double>(samples.size()) / kRate;
    // The floor of one nanosecond avoids dividing by zero when the CPU clock shows no progress.
    std::printf("  %-24s %8.1f s audio in %7.4f s CPU: %9.0fx\n", load.name, audio, cpu,
                audio / std::max(cpu, 1e-9));
  }
  std::printf("\n");
}

double partialAmplitude(const std::vector<std::int16_t>& x, std::size_t from, int hz) {
  // The leading :: is needed: inside this namespace the plain name finds only the three-argument
  // wrapper, which hides the global function.
  return ::partialAmplitude(x, from, hz, kRate);
}

// The strongest aliased partial against the fundamental, in dB, from a steady second of the tone.
double worstAliasDb(int hz) {
  const auto x = renderTimeline({{0, {ToneKind::Tone, hz, 1200}}}, 1200, kRate);
  // Starts a quarter of a second in, at sample 12000, past the onset of the tone.
  const std::size_t from = kRate / 4;
  const double fundamental = partialAmplitude(x, from, hz);
  constexpr int kMaxHarmonic = 2000;
  constexpr int kReachRates = 8;
  const double worst = strongestAliasAmplitude(x, from, hz, kRate, kMaxHarmonic, kReachRates);
  // An alias a thousandth as strong as the fundamental gives -60 dB. The 1e-12 floor keeps the
  // logarithm finite when no alias is found.
  return 20.0 * std::log10(std::max(worst, 1e-12) / fundamental);
}

// Rising crossings of zero, interpolated between samples, within [from, to).
std::vector<double> risingCrossings(const std::vector<std::int16_t>& x, std::size_t from,
                                    std::size_t to) {
  std::vector<double> at;
  // Starts at from + 1 because each step also reads the sample before it; `to` must not exceed the
  // size of x. Samples of -100 and 300 put the crossing a quarter of the way between them. A
  // sample of exactly zero is counted once, since the next step no longer sees a negative
  // predecessor.
  for (std::size_t n = from + 1; n < to; ++n)
    if (x[n - 1] < 0 && x[n] >= 0)
      at.push_back(static_cast<double>(n - 1) +
                   static_cast<double>(-x[n - 1]) / static_cast<double>(x[n] - x[n - 1]));
  return at;
}

// Where a level of half the amplitude is crossed first and last, interpolated.
std::pair<double, double> halfLevelSpan(const std::vector<std::int16_t>& x) {
  const double half = SquareSynth::kAmplitude / 2;
  auto level = [&](std::size_t n) { return std::abs(static_cast<double>(x[n])); };
  std::size_t first = 1;
  while (first < x.size() && level(first) < half) ++first;
  std::size_t last = x.size() - 1;
  while (last > 0 && level(last) < half) --last;
  const double start = static_cast<double>(first - 1) +
                       (half - level(first - 1)) / (level(first) - level(first - 1));
  const double end =
      static_cast<double>(last) + (level(last) - half) / (level(last) - level(last + 1));
  return {start, end};
}

void printToneMeasurements() {
  std::printf("Spin tune tones rendered at %d Hz\n", kRate);
  std::printf("  %6s %6s %12s %10s %12s %10s %12s\n", "hz", "ticks", "measured hz", "error ppm",
              "duration ms", "error us", "worst alias");
  std::int64_t end_tick = 0;
  const auto timeline = spinTuneTimeline(end_tick, 1);
  std::set<std::pair<int, std::uint32_t>> seen;
  double worst_ppm = 0.0;
  double worst_us = 0.0;
  // Lies below what worstAliasDb returns, given its floor, so the first tone measured replaces it.
  double worst_alias = -1000.0;
  for (const ScheduledTone& t : timeline) {
    if (t.entry.kind != ToneKind::Tone) continue;
    // Measures each pair of pitch and length once: the repeated 1175 Hz notes share a row, while
    // 880 Hz at 211 and at 406 ticks gets two.
    if (!seen.insert({t.entry.freq_hz, t.entry.duration_ticks}).second) continue;
    const std::int64_t lead = 100;  // ticks of silence on either side
    // The entry is moved to start at `lead` and rendered alone, so neighbouring notes can't
    // disturb its edges, and halfLevelSpan gets the silence it needs.
    const auto x = renderTimeline({{lead, t.entry}}, lead * 2 + t.entry.duration_ticks, kRate);
    const auto [start, end] = halfLevelSpan(x);
    // Drops 100 samples, about 2 ms, at each end to keep the edges out of the pitch. The tone must
    // be long enough to leave at least two crossings.
    const auto crossings = risingCrossings(x, static_cast<std::size_t>(start) + 100,
                                           static_cast<std::size_t>(end) - 100);
    // N crossings enclose N - 1 periods: 441 crossings spread over 24000 samples give 440 * 48000
    // / 24000 = 880 Hz.
    const double measured_hz =
        static_cast<double>(crossings.size() - 1) * kRate / (crossings.back() - crossings.front());
    const double ppm = (measured_hz - t.entry.freq_hz) / t.entry.freq_hz * 1e6;
    const double expected_s = t.entry.duration_ticks * kSecondsPerTick;
    const double measured_s = (end - start) / kRate;
    const double error_us = (measured_s - expected_s) * 1e6;
    const double alias_db = worstAliasDb(t.entry.freq_hz);
    // Rows show signed errors, but the worst case is taken by size, so flat or short tones count
    // too.
    worst_ppm = std::max(worst_ppm, std::abs(ppm));
    worst_us = std::max(worst_us, std::abs(error_us));
    worst_alias = std::max(worst_alias, alias_db);
    std::printf("  %6d %6u %12.4f %10.3f %12.3f %10.2f %9.1f dB\n", t.entry.freq_hz,
                t.entry.duration_ticks, measured_hz, ppm, measured_s * 1e3, error_us, alias_db);
  }
  std::printf(
      "  worst: frequency %.3f ppm, duration %.2f us (one sample is %.2f us), alias %.1f dB\n",
      worst_ppm, worst_us, 1e6 / kRate, worst_alias);
  // Goes beyond the spin tune to all 84 notes of seven octaves. The strict comparison keeps the
  // lowest octave and semitone on a tie.
  double all_notes_worst = -1000.0;
  int worst_hz = 0;
  for (int octave = 0; octave <= 6; ++octave)
    for (int semitone = 0; semitone < 12; ++semitone) {
      const int hz = noteFrequencyHz(semitone, octave);
      const double db = worstAliasDb(hz);
      if (db > all_notes_worst) {
        all_notes_worst = db;
        worst_hz = hz;
      }
    }
  std::printf("  every note of octaves 0..6: strongest aliased partial %.1f dB (at %d Hz)\n",
              all_notes_worst, worst_hz);
}

}  // namespace

// The exit status is 0 whether or not the tunes match; the result is in the printed match column
// and mismatch count.
int main() {
  printTuneFigures();
  printSpeed();
  printToneMeasurements();
  return 0;
}
