// Fuzzes the line entry with random keys, editing keys included.
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runReadLine({data, size}));
  return 0;
}
