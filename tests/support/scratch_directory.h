// A fresh directory under the system's temporary directory for one test, removed with its
// contents when the object goes; optionally the current directory while it lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

enum class MakeCurrent { No, Yes };

class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string_view purpose, MakeCurrent current = MakeCurrent::No) {
    // A random name that no other test has made yet, not the process id: tests run side by side
    // under node all have the same one. create_directory says whether it made the directory,
    // so two tests never share one; the standard's way, as Windows has no mkdtemp.
    constexpr int kAttempts = 100;
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < kAttempts && path_.empty(); ++attempt) {
      const auto candidate =
          base / ("quorva-" + std::string(purpose) + "-" + std::to_string(entropy()));
      if (std::filesystem::create_directory(candidate)) path_ = candidate;
    }
    if (path_.empty())
      throw std::filesystem::filesystem_error("cannot make a scratch directory", base,
                                              std::make_error_code(std::errc::file_exists));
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
