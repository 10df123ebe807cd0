// Every signal that would end the process is held for the host instead, in order; once the watch
// ends, the signals' actions are as they were.
#include "platform/terminal/signal_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SignalWatch, EndingSignalsAreHeldForTheHost) {
  struct sigaction before {};
  sigaction(SIGUSR1, nullptr, &before);
  {
    SignalWatch watch;
    // Each would end this test's process if the watch did not hold it.
    for (const int signal_number : kEndingSignals) raise(signal_number);
    raise(SIGWINCH);
    std::vector<int> wanted(kEndingSignals.begin(), kEndingSignals.end());
    wanted.push_back(SIGWINCH);
    EXPECT_EQ(watch.take(), wanted);
    EXPECT_TRUE(watch.take().empty());
  }
  struct sigaction after {};
  sigaction(SIGUSR1, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
