// A file a program writes as its output, there whole or not at all: the bytes go to a temporary
// file beside the target, which takes the target's name only once every byte is written and the
// file closed without error. "-" is standard output; a device or a pipe is written directly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Departure: roulette-script's outputs are whole or absent, and a failed write is its failure.
// Every failure is a std::runtime_error saying "cannot write <name>: <reason>".
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& target);
  // Without commit() the target is left as it was and the temporary file goes.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::span<const std::uint8_t> bytes);
  void write(std::string_view text);
  // Flushes and closes the file, then gives it the target's name.
  void commit();

  // The target as messages name it.
  const std::string& name() const { return name_; }

 private:
  [[noreturn]] void fail(int error_number);
  void discard();

  std::string name_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;  // empty: written in place (standard output, a device)
  std::FILE* file_ = nullptr;
  bool to_standard_output_ = false;
};

// The whole of `bytes` as the file `target`.
void writeOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
