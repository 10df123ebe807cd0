// Standard error sent nowhere for a while: sound drivers may write their own diagnostics there
// when no device answers, and the player should read only the game's one line about it. A
// program without a console (the window game started from Explorer) has no standard error at
// all, and then there is nothing to quiet.
#pragma once

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_fd_ = -1;  // the real standard error, put back at the end
};
