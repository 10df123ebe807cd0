// The square-wave synthesiser. Every edge of the square is a band-limited step: the integral of a
// Kaiser-windowed sinc, tabulated at many sub-sample phases, added around the edge's exact time.
#include "platform/kit/sound/square_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// One tick is 2048 / 1193180 s = 512 / 298295 s.
constexpr std::int64_t kTickNum = tone_time::kTickNumerator / 4;
constexpr std::int64_t kTickDen = tone_time::kTickDenominator / 4;
static_assert(kTickNum * 4 == tone_time::kTickNumerator &&
              kTickDen * 4 == tone_time::kTickDenominator);

// The step's low-pass: cut-off as a fraction of the sample rate, and the Kaiser window's shape
// (about 80 dB of stop band, reached by the Nyquist frequency).
constexpr double kCutoffPerSampleRate = 0.448;
constexpr double kKaiserBeta = 7.86;
// Sub-sample phases of the step table (linearly interpolated between).
constexpr int kStepPhases = 256;
constexpr int kHalfTaps = SquareSynth::kLatencySamples;
constexpr int kTableSize = SquareSynth::kStepTaps * kStepPhases + 1;
// Fine steps per table step for integrating the kernel.
constexpr int kIntegrationSubsteps = 8;

// The modified Bessel function of order 0, by its power series (the window's shape).
constexpr int kBesselMaxTerms = 50;
constexpr double kBesselRelativeTolerance = 1e-17;
double besselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  for (int k = 1; k < kBesselMaxTerms; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
    if (term < kBesselRelativeTolerance * sum) break;
  }
  return sum;
}

// `window_peak` is besselI0(kKaiserBeta), worked out once by the caller: the table takes about
// 100,000 of these, and on a phone's page their cost is the game's start.
double windowedSinc(double t, double window_peak) {
  const double ratio = t / kHalfTaps;
  if (std::abs(ratio) >= 1.0) return 0.0;
  const double window = besselI0(kKaiserBeta * std::sqrt(1.0 - ratio * ratio)) / window_peak;
  const double arg = 2.0 * kCutoffPerSampleRate * t;
  const double sinc =
      arg == 0.0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
  return 2.0 * kCutoffPerSampleRate * sinc * window;
}

// The band-limited step from 0 to 1, at x = index / kStepPhases - kHalfTaps samples from the edge.
struct StepTable {
  std::array<double, kTableSize> value{};
  StepTable() {
    const double dt = 1.0 / (kStepPhases * kIntegrationSubsteps);
    const double window_peak = besselI0(kKaiserBeta);
    // The kernel is even and every sample time here is exact in binary, so the second half of
    // the samples mirrors the first: each is worked out once.
    constexpr int kSamples = (kTableSize - 1) * kIntegrationSubsteps;
    std::vector<double> first_half(kSamples / 2 + 1);
    for (int j = 0; j <= kSamples / 2; ++j)
      first_half[static_cast<std::size_t>(j)] = windowedSinc(-kHalfTaps + j * dt, window_peak);
    const auto kernel = [&](int j) {
      return first_half[static_cast<std::size_t>(j <= kSamples / 2 ? j : kSamples - j)];
    };
    double integral = 0.0;
    double previous = kernel(0);
    value[0] = 0.0;
    for (int q = 1; q < kTableSize; ++q) {
      for (int k = 1; k <= kIntegrationSubsteps; ++k) {
        const double current = kernel((q - 1) * kIntegrationSubsteps + k);
        integral += 0.5 * (previous + current) * dt;
        previous = current;
      }
      value[static_cast<std::size_t>(q)] = integral;
    }
    for (double& v : value) v /= integral;  // the step ends exactly at 1
  }
};

const StepTable& stepTable() {
  static const StepTable table;
  return table;
}

std::int16_t toSample(double v) {
  const double rounded = std::round(v);
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

// Floor division for the tick and sample conversions (both are never negative in use).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

std::int64_t sampleAtTick(std::int64_t tick, int sample_rate_hz) {
  const std::int64_t num = tick * kTickNum * sample_rate_hz;
  return floorDiv(2 * num + kTickDen, 2 * kTickDen);
}

std::int64_t tickAtSample(std::int64_t sample, int sample_rate_hz) {
  return floorDiv(sample * kTickDen, kTickNum * sample_rate_hz);
}

SquareSynth::SquareSynth(int sample_rate_hz) : sample_rate_hz_(sample_rate_hz) {
  stepTable();  // built here rather than on the audio thread
}

void SquareSynth::addStep(double fraction_ago, double delta) {
  // The edge lies `fraction_ago` samples before position_; it shapes the samples from
  // kHalfTaps before position_ to kHalfTaps - 1 after it.
  const StepTable& table = stepTable();
  const double phase = fraction_ago * kStepPhases;
  const int whole = std::min(static_cast<int>(phase), kStepPhases - 1);
  const double part = phase - whole;
  const std::int64_t first = position_ - kHalfTaps;
  last_edge_position_ = position_;
  for (int i = 0; i < kStepTaps; ++i) {
    const auto q = static_cast<std::size_t>(i * kStepPhases + whole);
    double step = table.value[q] + part * (table.value[q + 1] - table.value[q]);
    if (i >= kHalfTaps) step -= 1.0;  // the plain wave already holds the new level there
    pending_[static_cast<std::size_t>(first + i) & (kRingSize - 1)] += delta * step;
  }
}

void SquareSynth::setFrequency(int freq_hz) {
  // A square at or above the Nyquist frequency cannot be drawn: it stays silent.
  if (2 * static_cast<std::int64_t>(freq_hz) >= sample_rate_hz_) freq_hz = 0;
  if (freq_hz == freq_hz_) return;
  if (freq_hz == 0) {
    addStep(0.0, -level_);
    level_ = 0.0;
  } else if (freq_hz_ == 0) {
    phase_ = 0;
    addStep(0.0, kAmplitude);
    level_ = kAmplitude;
  }
  // From one tone to the next the phase runs on, so the change adds no edge of its own.
  freq_hz_ = freq_hz;
}

void SquareSynth::renderSamples(std::int16_t* out, std::size_t count) {
  const std::int64_t half_cycle = sample_rate_hz_;
  const std::int64_t step = 2 * static_cast<std::int64_t>(freq_hz_);
  for (std::size_t n = 0; n < count; ++n) {
    pending_[static_cast<std::size_t>(position_) & (kRingSize - 1)] += level_;
    const auto done = static_cast<std::size_t>(position_ - kHalfTaps) & (kRingSize - 1);
    out[n] = toSample(pending_[done]);
    pending_[done] = 0.0;
    ++position_;
    if (step == 0) continue;
    phase_ += step;
    if (level_ > 0.0 && phase_ >= half_cycle) {
      addStep(static_cast<double>(phase_ - half_cycle) / static_cast<double>(step),
              -2.0 * kAmplitude);
      level_ = -kAmplitude;
    }
    if (level_ < 0.0 && phase_ >= 2 * half_cycle) {
      phase_ -= 2 * half_cycle;
      addStep(static_cast<double>(phase_) / static_cast<double>(step), 2.0 * kAmplitude);
      level_ = kAmplitude;
    }
  }
}

void SquareSynth::render(std::span<std::int16_t> out, ToneSource& source) {
  std::size_t done = 0;
  while (done < out.size()) {
    const std::size_t left = out.size() - done;
    if (!held_) {
      held_ = source.takeNext();
      if (!held_) {
        setFrequency(0);
        renderSamples(out.data() + done, left);
        return;
      }
      held_start_sample_ = sampleAtTick(held_->start_tick, sample_rate_hz_);
      held_end_sample_ = sampleAtTick(endTick(*held_), sample_rate_hz_);
      held_started_ = false;
    }
    if (held_end_sample_ <= position_) {  // over before it could start: too late to sound
      held_.reset();
      continue;
    }
    if (!held_started_) {
      if (held_start_sample_ > position_) {
        setFrequency(0);
        const auto gap = static_cast<std::size_t>(held_start_sample_ - position_);
        const std::size_t count = std::min(gap, left);
        renderSamples(out.data() + done, count);
        done += count;
        continue;
      }
      held_started_ = true;
      setFrequency(held_->entry.kind == ToneKind::Tone ? held_->entry.freq_hz : 0);
    }
    const auto rest = static_cast<std::size_t>(held_end_sample_ - position_);
    const std::size_t count = std::min(rest, left);
    renderSamples(out.data() + done, count);
    done += count;
    if (position_ >= held_end_sample_) held_.reset();
  }
}

void SquareSynth::skipSilence(std::int64_t samples) {
  // Quiet, the ring holds only zeros, so any position reads the same.
  if (quiet() && samples > 0) position_ += samples;
}

void SquareSynth::cut() {
  held_.reset();
  setFrequency(0);
}

namespace {
class TimelineSource : public ToneSource {
 public:
  explicit TimelineSource(const std::vector<ScheduledTone>& timeline) : timeline_(timeline) {}
  std::optional<ScheduledTone> takeNext() override {
    if (next_ >= timeline_.size()) return std::nullopt;
    return timeline_[next_++];
  }

 private:
  const std::vector<ScheduledTone>& timeline_;
  std::size_t next_ = 0;
};
}  // namespace

std::vector<std::int16_t> renderTimeline(const std::vector<ScheduledTone>& timeline,
                                         std::int64_t end_tick, int sample_rate_hz) {
  const std::int64_t total = std::max<std::int64_t>(0, sampleAtTick(end_tick, sample_rate_hz));
  std::vector<std::int16_t> samples(static_cast<std::size_t>(total + SquareSynth::kLatencySamples));
  SquareSynth synth(sample_rate_hz);
  TimelineSource source(timeline);
  synth.render(samples, source);
  // The synthesiser lags by its step's half-width; dropping that much puts every entry on its tick.
  samples.erase(samples.begin(), samples.begin() + SquareSynth::kLatencySamples);
  return samples;
}
