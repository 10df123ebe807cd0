// A file a program writes as its output, there whole or not at all.
#include "platform/kit/program/output_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::string_view kStandardOutput = "-";
// Tries at fresh temporary names before giving up, should other writers hold the earlier ones.
constexpr int kTemporaryNameTries = 100;

// A name beside the target that another writer is unlikely to take at once; one that is taken
// is met by the exclusive open and another name tried.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  static std::mt19937_64 names{std::random_device{}()};
  return target.parent_path() /
         ("." + target.filename().string() + ".part-" + std::to_string(names() % 1'000'000'000));
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& target) : name_(target.string()) {
  if (target == kStandardOutput) {
    name_ = "standard output";
    file_ = stdout;
    to_standard_output_ = true;
    return;
  }
  std::error_code error;
  // Through a link the file it names is replaced, so the link stays a link.
  target_ = target;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
    target_ = std::filesystem::weakly_canonical(target, error);
    if (error) fail(error.value());
  }
  const auto status = std::filesystem::status(target_, error);
  // A device or a pipe cannot be replaced by a file (and must not be, as /dev/null): it is
  // written directly, and a failure is still reported.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
      !std::filesystem::is_directory(status)) {
    file_ = std::fopen(target_.string().c_str(), "wb");
    if (file_ == nullptr) fail(errno);
    return;
  }
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary_ = temporaryBeside(target_);
    // "x": never through a file someone else just made under that name.
    file_ = std::fopen(temporary_.string().c_str(), "wbx");
    if (file_ != nullptr) return;
    if (errno != EEXIST) break;
  }
  const int reason = errno;
  temporary_.clear();
  fail(reason);
}

OutputFile::~OutputFile() {
  discard();
}

void OutputFile::write(std::span<const std::uint8_t> bytes) {
  if (file_ == nullptr) fail(EBADF);
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno);
}

void OutputFile::write(std::string_view text) {
  write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void OutputFile::commit() {
  if (file_ == nullptr) fail(EBADF);
  if (std::fflush(file_) != 0 || std::ferror(file_) != 0) fail(errno);
  if (to_standard_output_) {
    file_ = nullptr;
    return;
  }
  std::FILE* const file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) fail(errno);
  if (!temporary_.empty()) {
    // The standard library's rename replaces an existing target on every system.
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) fail(error.value());
    temporary_.clear();
  }
}

void OutputFile::fail(int error_number) {
  const int reason = error_number != 0 ? error_number : EIO;
  discard();
  throw std::runtime_error("cannot write " + name_ + ": " + std::strerror(reason));
}

void OutputFile::discard() {
  if (file_ != nullptr && !to_standard_output_) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
  }
}

void writeOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  OutputFile file(target);
  file.write(bytes);
  file.commit();
}
