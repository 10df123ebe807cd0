// Fuzzes the keys file's text, key names and all.
#include <string_view>

#include "fuzz_target.h"
#include "text_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runKeysText({reinterpret_cast<const char*>(data), size}));
  return 0;
}
