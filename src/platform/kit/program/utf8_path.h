// File names as the command line gives them (UTF-8) and as the file system takes them: a narrow
// string made a path as it is would be read in the system's narrow code page, not as UTF-8, and
// so lose every name beyond ASCII on Windows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path pathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}
