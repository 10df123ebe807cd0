// A fresh directory under the system's temporary directory for one test, removed with its
// contents when the object goes; optionally the current directory while it lives.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

enum class MakeCurrent { No, Yes };

class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string_view purpose, MakeCurrent current = MakeCurrent::No) {
    // mkdtemp, not the process id: tests run side by side under node all have the same one.
    std::string name =
        (std::filesystem::temp_directory_path() / ("quorva-" + std::string(purpose) + "-XXXXXX"))
            .string();
    if (::mkdtemp(name.data()) == nullptr)
      throw std::filesystem::filesystem_error("cannot make a scratch directory", name,
                                              std::error_code(errno, std::generic_category()));
    path_ = name;
    if (current == MakeCurrent::Yes) {
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(path_);
    }
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
