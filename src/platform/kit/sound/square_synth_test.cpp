// The square-wave synthesiser: tick-to-sample timing over a long run, sample-exact starts, exact
// pitch, the band limit, level and clean entry boundaries.
#include "platform/kit/sound/square_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/kit/sound/partial_amplitude.h"

namespace {

constexpr int kRate = 48000;
constexpr double kAmplitude = SquareSynth::kAmplitude;

ScheduledTone toneAt(std::int64_t start, int hz, std::uint32_t ticks) {
  return {start, {ToneKind::Tone, hz, ticks}};
}
ScheduledTone restAt(std::int64_t start, std::uint32_t ticks) {
  return {start, {ToneKind::Rest, 0, ticks}};
}

double partialAmplitude(const std::vector<std::int16_t>& x, std::size_t from, int hz) {
  return ::partialAmplitude(x, from, hz, kRate);
}

TEST(SynthClock, TicksMeetSamplesWithoutDriftOverAWholeGame) {
  struct Case {
    std::int64_t tick;
    int rate;
  };
  // Up to ten hours of ticks, at the common rates.
  const std::vector<Case> cases = {{0, 48000},        {1, 48000},       {300, 48000},
                                   {12345, 44100},    {2097151, 44100}, {20971520, 48000},
                                   {20971521, 22050}, {7, 96000}};
  for (const Case& c : cases) {
    const long double exact = static_cast<long double>(c.tick) * 2048.0L * c.rate / 1193180.0L;
    EXPECT_EQ(sampleAtTick(c.tick, c.rate), std::llround(exact)) << c.tick << " @" << c.rate;
    // The tick reached by a sample count is the whole part, and rounding back lands nearby.
    const std::int64_t sample = sampleAtTick(c.tick, c.rate);
    EXPECT_EQ(
        tickAtSample(sample + 1, c.rate),
        static_cast<std::int64_t>(std::floor((sample + 1) * 1193180.0L / (2048.0L * c.rate))));
  }
}

TEST(SynthTiming, AnEntryLateInALongTimelineStartsOnItsNearestSample) {
  // Three minutes of tones of odd lengths, then a rest and a tone; rounding per entry would drift.
  std::vector<ScheduledTone> timeline;
  std::int64_t tick = 0;
  for (int i = 0; tick < 105000; ++i) {
    const auto ticks = static_cast<std::uint32_t>(37 + (i * 53) % 211);
    timeline.push_back(toneAt(tick, 440 + (i % 7) * 110, ticks));
    tick += ticks;
  }
  timeline.push_back(restAt(tick, 200));
  const std::int64_t onset_tick = tick + 200;
  timeline.push_back(toneAt(onset_tick, 523, 100));
  const std::vector<std::int16_t> samples = renderTimeline(timeline, onset_tick + 200, kRate);

  const auto onset = static_cast<std::size_t>(
      std::llround(static_cast<long double>(onset_tick) * 2048.0L * kRate / 1193180.0L));
  // A band-limited step from silence passes half its height on the edge's own sample.
  EXPECT_NEAR(samples[onset], kAmplitude / 2, kAmplitude * 0.01);
  EXPECT_LT(std::abs(samples[onset - 1]), kAmplitude * 0.3);
  EXPECT_GT(samples[onset + 1], kAmplitude * 0.7);
  // Before the pre-echo of the edge, the rest is silent.
  const std::size_t quiet_from = onset - 100;
  for (std::size_t n = quiet_from; n + SquareSynth::kLatencySamples < onset; ++n)
    ASSERT_EQ(samples[n], 0) << n;
}

TEST(SynthSpectrum, PitchIsExactAndAliasesStayBelowMinus60dB) {
  // The lowest, a middle and the highest note of every octave, as the music strings give them.
  const std::vector<int> notes_hz = {65,  87,   123,  131,  175,  247,  262,  349,  494,  523, 698,
                                     988, 1047, 1397, 1976, 2093, 2794, 3951, 4186, 5588, 7902};
  for (const int hz : notes_hz) {
    const auto samples = renderTimeline({toneAt(0, hz, 1200)}, 1200, kRate);
    const std::size_t from = kRate / 4;  // a whole second away from both ends
    const double fundamental = partialAmplitude(samples, from, hz);
    // A band-limited square keeps the plain square's fundamental of 4/pi its height.
    EXPECT_NEAR(fundamental, 4.0 / std::numbers::pi * kAmplitude, kAmplitude * 0.01) << hz;
    // The neighbouring bins hold nothing: the pitch is the whole number of hertz.
    EXPECT_LT(partialAmplitude(samples, from, hz + 1), fundamental * 1e-4) << hz;

    constexpr int kMaxHarmonic = 1000;
    constexpr int kReachRates = 6;
    const double worst =
        strongestAliasAmplitude(samples, from, hz, kRate, kMaxHarmonic, kReachRates);
    EXPECT_LT(20.0 * std::log10(std::max(worst, 1e-12) / fundamental), -60.0) << hz;
  }
}

TEST(SynthLevel, EdgesOvershootWithoutClipping) {
  for (const int hz : {65, 1047, 7902}) {
    const auto samples = renderTimeline({toneAt(0, hz, 600)}, 700, kRate);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*high, kAmplitude) << hz;
    // The top notes keep only their third partial and overshoot most; far below full scale.
    EXPECT_LT(*high, kAmplitude * 1.35) << hz;
    EXPECT_GT(*low, -kAmplitude * 1.35) << hz;
  }
}

TEST(SynthBoundaries, AToneSplitInTwoEntriesSoundsAsOne) {
  const auto whole = renderTimeline({toneAt(0, 1175, 400)}, 500, kRate);
  const auto split = renderTimeline({toneAt(0, 1175, 211), toneAt(211, 1175, 189)}, 500, kRate);
  EXPECT_EQ(whole, split);
}

TEST(SynthBoundaries, APitchChangeKeepsThePhaseAndSilenceIsExactlyZero) {
  const auto samples =
      renderTimeline({toneAt(0, 880, 211), toneAt(211, 988, 211), restAt(422, 100)}, 600, kRate);
  const auto change = static_cast<std::size_t>(sampleAtTick(211, kRate));
  // Across the change the wave moves no further than one edge would allow in a sample.
  for (std::size_t n = change - 2; n < change + 2; ++n)
    EXPECT_LT(std::abs(samples[n + 1] - samples[n]), 2.5 * kAmplitude) << n;
  const auto stop = static_cast<std::size_t>(sampleAtTick(422, kRate));
  for (std::size_t n = stop + SquareSynth::kLatencySamples; n < samples.size(); ++n)
    ASSERT_EQ(samples[n], 0) << n;
  // Nothing is drawn where no entry is: an empty timeline is all silence.
  const auto empty = renderTimeline({}, 300, kRate);
  EXPECT_EQ(empty.size(), static_cast<std::size_t>(sampleAtTick(300, kRate)));
  EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(SynthBoundaries, ATooHighPitchForTheRateIsSilentRatherThanAliased) {
  const auto samples = renderTimeline({toneAt(0, 7902, 100)}, 100, 11025);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; }));
}

// A source that hands over one entry at a time, as a queue filled in real time would.
class ListSource : public ToneSource {
 public:
  explicit ListSource(std::vector<ScheduledTone> list) : list_(std::move(list)) {}
  std::optional<ScheduledTone> takeNext() override {
    if (next_ >= list_.size()) return std::nullopt;
    return list_[next_++];
  }

 private:
  std::vector<ScheduledTone> list_;
  std::size_t next_ = 0;
};

TEST(SynthBoundaries, RenderingInSmallBlocksGivesTheSameSamples) {
  const std::vector<ScheduledTone> timeline = {restAt(0, 50), toneAt(50, 1397, 211),
                                               toneAt(261, 1319, 211), restAt(472, 30),
                                               toneAt(502, 131, 90)};
  const auto offline = renderTimeline(timeline, 700, kRate);
  SquareSynth synth(kRate);
  ListSource source(timeline);
  std::vector<std::int16_t> streamed(offline.size() + SquareSynth::kLatencySamples);
  for (std::size_t at = 0; at < streamed.size(); at += 37) {
    const std::size_t count = std::min<std::size_t>(37, streamed.size() - at);
    synth.render(std::span<std::int16_t>(streamed.data() + at, count), source);
  }
  streamed.erase(streamed.begin(), streamed.begin() + SquareSynth::kLatencySamples);
  EXPECT_EQ(streamed, offline);
}

TEST(SynthBoundaries, SkippingSilenceIsRenderingItAndOnlyWhileQuiet) {
  const std::vector<ScheduledTone> timeline{toneAt(600, 523, 40)};
  SquareSynth rendered(kRate);
  SquareSynth skipped(kRate);
  std::vector<std::int16_t> silence(2000);
  ListSource source_a(timeline);
  ListSource source_b(timeline);
  // Nothing queued yet: both are quiet; one renders 2000 samples, the other skips them.
  ListSource none({});
  rendered.render(silence, none);
  EXPECT_TRUE(skipped.quiet());
  skipped.skipSilence(2000);
  EXPECT_EQ(skipped.positionSamples(), rendered.positionSamples());
  // Up to the middle of the tone.
  std::vector<std::int16_t> a(static_cast<std::size_t>(sampleAtTick(620, kRate) - 2000));
  std::vector<std::int16_t> b(a.size());
  rendered.render(a, source_a);
  skipped.render(b, source_b);
  EXPECT_EQ(a, b);
  // Playing, or with an edge's ripple still to come, the clock does not jump.
  EXPECT_FALSE(skipped.quiet());
  const std::int64_t at = skipped.positionSamples();
  skipped.skipSilence(1000);
  EXPECT_EQ(skipped.positionSamples(), at);
}

TEST(SynthBoundaries, CutFallsSilentAtOnce) {
  SquareSynth synth(kRate);
  ListSource source({toneAt(0, 440, 10000)});
  std::vector<std::int16_t> out(4800);
  synth.render(out, source);
  EXPECT_TRUE(synth.holdsEntry());
  synth.cut();
  EXPECT_FALSE(synth.holdsEntry());
  synth.render(out, source);
  // The output lags by half a step, and the last edge's step takes a whole one to settle.
  EXPECT_TRUE(std::all_of(out.begin() + SquareSynth::kStepTaps, out.end(),
                          [](std::int16_t s) { return s == 0; }));
}

}  // namespace
