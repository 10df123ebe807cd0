// The square-wave synthesiser: plays scheduled entries sample-exactly at a sample rate, with every
// edge drawn as a band-limited step so that the tones stay clean up to the top octave.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/tone.h"

// The sample nearest to a tick, and the last whole tick reached by a sample count.
std::int64_t sampleAtTick(std::int64_t tick, int sample_rate_hz);
std::int64_t tickAtSample(std::int64_t sample, int sample_rate_hz);

// Where the synthesiser takes the entry that follows the one it plays.
class ToneSource {
 public:
  virtual ~ToneSource() = default;
  // The next entry in order, or nothing when none is queued yet (asked again later).
  virtual std::optional<ScheduledTone> takeNext() = 0;
};

class SquareSynth {
 public:
  // Taps of one band-limited step; the output lags the schedule by half of them.
  static constexpr int kStepTaps = 48;
  static constexpr int kLatencySamples = kStepTaps / 2;
  // Peak of the plain square, in 16-bit sample units: about -11 dBFS, leaving room for the
  // overshoot of the band-limited edges.
  static constexpr double kAmplitude = 9000.0;

  explicit SquareSynth(int sample_rate_hz);

  int sampleRateHz() const { return sample_rate_hz_; }
  // Samples rendered since the start: the synthesiser's clock.
  std::int64_t positionSamples() const { return position_; }
  // Whether an entry is playing or waiting for its start.
  bool holdsEntry() const { return held_.has_value(); }
  // Whether the output is silent and stays so until an entry is taken: nothing held and the last
  // edge's ripple fully rendered.
  bool quiet() const {
    return !held_ && freq_hz_ == 0 && position_ - last_edge_position_ >= kStepTaps;
  }
  // Moves the clock on by `samples` of silence without rendering them (only while quiet).
  void skipSilence(std::int64_t samples);

  // Renders the next samples, taking entries from `source` as the ones before them end.
  void render(std::span<std::int16_t> out, ToneSource& source);
  // Drops the entry held and falls silent from the current sample on.
  void cut();

 private:
  void setFrequency(int freq_hz);
  void renderSamples(std::int16_t* out, std::size_t count);
  void addStep(double fraction_ago, double delta);

  static constexpr std::size_t kRingSize = 128;  // power of two, above kStepTaps

  int sample_rate_hz_ = 0;
  std::int64_t position_ = 0;
  std::int64_t last_edge_position_ = -kStepTaps;
  std::optional<ScheduledTone> held_;
  std::int64_t held_start_sample_ = 0;
  std::int64_t held_end_sample_ = 0;
  bool held_started_ = false;

  // Phase in [0, 2 * rate): high below rate, low above; advanced by 2 * freq per sample, so that
  // every frequency in whole hertz is exact.
  std::int64_t phase_ = 0;
  int freq_hz_ = 0;
  double level_ = 0.0;
  // Naive wave plus step corrections, by sample position modulo the ring size.
  std::array<double, kRingSize> pending_{};
};

// The timeline rendered from tick 0 up to `end_tick`, silent where nothing sounds.
std::vector<std::int16_t> renderTimeline(const std::vector<ScheduledTone>& timeline,
                                         std::int64_t end_tick, int sample_rate_hz);
