// Measuring rendered sound: the amplitude of one partial, for the synthesiser's tests and figures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

// The amplitude of the partial at a whole number of hertz over exactly one second of samples
// from `from` (the Goertzel filter: one frequency, no window needed on whole-hertz partials).
inline double partialAmplitude(const std::vector<std::int16_t>& x, std::size_t from, int hz,
                               int sample_rate_hz) {
  const double w = 2.0 * std::numbers::pi * hz / sample_rate_hz;
  const double coeff = 2.0 * std::cos(w);
  double s1 = 0.0;
  double s2 = 0.0;
  const std::size_t end = std::min(x.size(), from + static_cast<std::size_t>(sample_rate_hz));
  for (std::size_t n = from; n < end; ++n) {
    const double s0 = x[n] + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  return 2.0 * std::sqrt(std::max(0.0, power)) / sample_rate_hz;
}

// The strongest partial that a square wave of `hz` folds back below the Nyquist frequency: its
// odd harmonics k up to `max_harmonic` and below `reach_rates` times the sample rate. Folds that
// land on a true partial of the tone cannot be told from it and are left out.
inline double strongestAliasAmplitude(const std::vector<std::int16_t>& x, std::size_t from, int hz,
                                      int sample_rate_hz, int max_harmonic, int reach_rates) {
  double worst = 0.0;
  for (int k = 3; k <= max_harmonic && k * hz < reach_rates * sample_rate_hz; k += 2) {
    if (2 * k * hz <= sample_rate_hz) continue;  // below the Nyquist frequency: a true partial
    int alias = (k * hz) % sample_rate_hz;
    if (2 * alias > sample_rate_hz) alias = sample_rate_hz - alias;
    if (alias % hz == 0 && (alias / hz) % 2 == 1) continue;
    worst = std::max(worst, partialAmplitude(x, from, alias, sample_rate_hz));
  }
  return worst;
}
