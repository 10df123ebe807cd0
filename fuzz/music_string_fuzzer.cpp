// Fuzzes the music-string reader and the player over the virtual speaker.
#include <string_view>

#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runMusicString({reinterpret_cast<const char*>(data), size}));
  return 0;
}
