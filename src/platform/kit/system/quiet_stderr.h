// Standard error sent nowhere for a while: sound libraries and drivers write their own
// diagnostics there when no device answers, and the player should read only the game's one line
// about it. Each system's kit (posix/, windows/) builds it its own way; a Windows program without
// a console has no standard error at all, and then there is nothing to quiet.
#pragma once

class QuietStandardError {
 public:
  // From now until the object goes, whatever is written to standard error is dropped.
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_fd_ = -1;  // the real standard error, put back at the end
};
