// Fuzzes the reading of COLORTERM with the terminal database's colour count.
#include <string_view>

#include "fuzz_target.h"
#include "text_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runColorTerm({reinterpret_cast<const char*>(data), size}));
  return 0;
}
