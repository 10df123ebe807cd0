// The script's event log.
#include "platform/headless/event_log.h"

#include <gtest/gtest.h>

namespace {

// Checks that lines keep the order of the calls and are not sorted by tick: "key b" at 20 stays
// last, after the rest at 268.
TEST(EventLog, LinesInTheOrderTheGameDidThemWithTonesAtTheirStartTicks) {
  EventLog log;
  log.add(10, "key a");
  log.addTone({20, {ToneKind::Tone, 880, 211}});
  // Starts where the tone ends, 20 + 211 = 231; the frequency is left out of the text.
  log.addTone({231, {ToneKind::Silence, 0, 37}});
  log.addTone({268, {ToneKind::Rest, 0, 300}});
  log.add(20, "key b");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"10 key a", "20 tone 880 211", "231 silence 37",
                                                   "268 rest 300", "20 key b"}));
}

}  // namespace
