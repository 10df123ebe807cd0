// Fuzzes the whole game with random key streams, on the headless host with the game's pictures.
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runGameKeys({data, size}, QUORVA_PICTURE_DIR));
  return 0;
}
