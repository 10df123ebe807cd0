// Fuzzes the terminal's key decoder with the timing of its reads.
#include <cstdio>
#include <cstdlib>

#include "terminal_keys_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto outcome = terminal_keys_fuzz::run({data, size});
  if (!outcome.sound) {
    std::fprintf(stderr, "unsound outcome: %s\n", outcome.problem.c_str());
    std::abort();
  }
  return 0;
}
