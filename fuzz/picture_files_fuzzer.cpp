// Fuzzes the picture-file loader and the drawing of what it loaded.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz_target.h"

namespace {

std::filesystem::path scratchDir() {
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("quorva-picture-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reportIfUnsound(fuzz_drivers::runPictureFiles({data, size}, scratchDir()));
  return 0;
}
