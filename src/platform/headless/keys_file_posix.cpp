// The bytes of roulette-script's keys file on a POSIX system, bounded in size and in the wait for a
// pipe's writer.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/headless/keys_file.h"

namespace {

// Closes the file it holds, but never standard input.
class InputDescriptor {
 public:
  explicit InputDescriptor(int fd) : fd_(fd) {}
  ~InputDescriptor() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
  }
  InputDescriptor(const InputDescriptor&) = delete;
  InputDescriptor& operator=(const InputDescriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

std::string reasonOf(int error_number) {
  return std::strerror(error_number);
}

// A pipe opened without waiting gets its wait here instead, bounded: data or the end of a
// writer come within it, or nobody is writing.
bool writerComes(int fd) {
  pollfd wait{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&wait, 1, kKeysPipeWaitMilliseconds);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

std::optional<std::string> readKeysBytes(const std::string& path, bool standard_input,
                                         std::string& why) {
  const auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
    why = reason;
    return std::nullopt;
  };
  struct stat status {};
  const bool pipe =
      !standard_input && ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
  // A pipe's open waits for a writer, for ever if none comes: it is opened at once and waited
  // for with a bound.
  const int fd = standard_input
                     ? STDIN_FILENO
                     : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
  if (fd < 0) return refuse(reasonOf(errno));
  const InputDescriptor input(fd);
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) return refuse("it is a folder");
  if (pipe && !writerComes(fd))
    return refuse("nothing wrote to the pipe within " +
                  std::to_string(kKeysPipeWaitMilliseconds / 1000) + " s");

  std::string text;
  std::array<char, kKeysReadBlockBytes> block{};
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse(reasonOf(errno));
    if (got == 0) return text;
    text.append(block.data(), static_cast<std::size_t>(got));
    if (text.size() > kKeysFileLimitBytes) return text;
  }
}
