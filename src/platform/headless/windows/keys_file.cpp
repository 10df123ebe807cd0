// Reading the keys file of roulette-script on Windows: bounded in size, a folder refused, the
// name taken as UTF-8. Windows has no named pipes among its file names, so there is no writer to
// wait for; standard input is in binary mode (the kit's Windows part sets it), so Ctrl+Z is a key.
#include "platform/headless/keys_file.h"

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
  char block[64 * 1024];
  while (text.size() <= kKeysFileLimitBytes && in.read(block, sizeof block).gcount() > 0)
    text.append(block, static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

std::optional<std::string> readKeysFile(const std::string& path, std::string& error) {
  error.clear();
  if (path.empty()) return std::string();
  const bool standard_input = path == "-";
  const std::string name = standard_input ? "standard input" : path;
  const auto refuse = [&](const std::string& why) -> std::optional<std::string> {
    error = "cannot read keys file " + name + ": " + why;
    return std::nullopt;
  };
  std::string text;
  if (standard_input) {
    text = readBounded(std::cin);
  } else {
    const std::filesystem::path file = pathFromUtf8(path);
    std::error_code code;
    if (std::filesystem::is_directory(file, code)) return refuse("it is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse("it cannot be opened");
    text = readBounded(in);
    if (in.bad()) return refuse("it cannot be read");
  }
  if (text.size() > kKeysFileLimitBytes)
    return refuse("longer than " + std::to_string(kKeysFileLimitBytes >> 20) +
                  " MB, the most a keys file may hold");
  return text;
}
