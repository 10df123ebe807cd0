// Reading the keys file of roulette-script: what every system shares of it (the names, the limit);
// the bytes come from the system's part.
#include "platform/headless/keys_file.h"

std::optional<std::string> readKeysFile(const std::string& path, std::string& error) {
  error.clear();
  if (path.empty()) return std::string();
  const bool standard_input = path == "-";
  const std::string name = standard_input ? "standard input" : path;
  std::string why;
  std::optional<std::string> text = readKeysBytes(path, standard_input, why);
  if (text && text->size() > kKeysFileLimitBytes)
    why = "longer than " + std::to_string(kKeysFileLimitBytes >> 20) +
          " MB, the most a keys file may hold";
  if (!why.empty()) {
    error = "cannot read keys file " + name + ": " + why;
    return std::nullopt;
  }
  return text;
}
