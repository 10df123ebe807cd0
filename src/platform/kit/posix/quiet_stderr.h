// Standard error sent nowhere for a while: sound libraries write their own diagnostics there when
// no device answers, and the player should read only the game's one line about it.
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
