// The script's event log.
#include "platform/headless/event_log.h"

#include <gtest/gtest.h>

namespace {

TEST(EventLog, OrderedByTickThenByArrival) {
  EventLog log;
  log.add(10, "key a");
  log.addTone({20, {ToneKind::Tone, 880, 211}});
  log.addTone({231, {ToneKind::Silence, 0, 37}});
  log.add(20, "key b");  // taken at the tick the tone starts, after it was queued
  log.add(5, "key early");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"5 key early", "10 key a", "20 tone 880 211",
                                                   "20 key b", "231 silence 37"}));
}

TEST(EventLog, TonesThatNeverStartedAreDropped) {
  EventLog log;
  log.addTone({0, {ToneKind::Rest, 0, 300}});
  log.addTone({300, {ToneKind::Rest, 0, 300}});
  log.add(300, "exit 0");
  log.dropTonesFrom(300);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"0 rest 300", "300 exit 0"}));
}

}  // namespace
