// Swapping the C runtime's standard error for the null device and back.
#include "platform/kit/system/quiet_stderr.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {
constexpr int kStandardErrorFd = 2;
}

QuietStandardError::QuietStandardError() {
  // A GUI program started without a console has no descriptor 2 to swap.
  if (_fileno(stderr) != kStandardErrorFd) return;
  std::fflush(stderr);
  const int null_fd = _open("NUL", _O_WRONLY);
  if (null_fd < 0) return;  // nothing to swap in: the chatter stays, the game runs on
  saved_fd_ = _dup(kStandardErrorFd);
  if (saved_fd_ >= 0) _dup2(null_fd, kStandardErrorFd);
  _close(null_fd);
}

QuietStandardError::~QuietStandardError() {
  if (saved_fd_ < 0) return;
  std::fflush(stderr);
  _dup2(saved_fd_, kStandardErrorFd);
  _close(saved_fd_);
}
