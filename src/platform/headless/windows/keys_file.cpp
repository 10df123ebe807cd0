// The bytes of roulette-script's keys file on Windows: bounded in size, a folder refused, the
// name taken as UTF-8. Windows has no named pipes among its file names, so there is no writer to
// wait for; standard input is in binary mode (the kit's Windows part sets it), so Ctrl+Z is a key.
#include "platform/headless/keys_file.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "platform/kit/program/utf8_path.h"

namespace {

// Reads `in` to its end or one byte past the limit, whichever comes first.
std::string readBounded(std::istream& in) {
  std::string text;
  std::array<char, kKeysReadBlockBytes> block{};
  while (text.size() <= kKeysFileLimitBytes &&
         in.read(block.data(), static_cast<std::streamsize>(block.size())).gcount() > 0)
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

std::optional<std::string> readKeysBytes(const std::string& path, bool standard_input,
                                         std::string& why) {
  if (standard_input) return readBounded(std::cin);
  const std::filesystem::path file = pathFromUtf8(path);
  std::error_code code;
  if (std::filesystem::is_directory(file, code)) {
    why = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text = in ? readBounded(in) : std::string();
  if (!in && !in.eof()) {
    why = "it cannot be read";
    return std::nullopt;
  }
  return text;
}
