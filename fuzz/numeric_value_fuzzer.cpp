// Fuzzes the reading of a typed number.
#include <string_view>

#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runNumericValue({reinterpret_cast<const char*>(data), size}));
  return 0;
}
