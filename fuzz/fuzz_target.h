// The libFuzzer entry points share this: a driver's unsound outcome is a finding, reported and
// turned into a crash so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "fuzz_drivers.h"

inline void reportIfUnsound(const fuzz_drivers::Outcome& outcome) {
  if (outcome.sound) return;
  std::fprintf(stderr, "unsound outcome: %s\n", outcome.problem.c_str());
  std::abort();
}
