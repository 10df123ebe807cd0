// The drawn cursor starts shown and changes phase every half second.
#include "platform/terminal/cursor_blink.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

TEST(CursorBlink, PhasesOfHalfASecond) {
  const struct {
    milliseconds since;
    bool shown;
    milliseconds until_change;
  } cases[] = {
      {milliseconds(-30), true, milliseconds(30)},  // moved just now, by a later clock reading
      {milliseconds(0), true, milliseconds(500)},    {milliseconds(499), true, milliseconds(1)},
      {milliseconds(500), false, milliseconds(500)}, {milliseconds(999), false, milliseconds(1)},
      {milliseconds(1000), true, milliseconds(500)}, {milliseconds(2750), false, milliseconds(250)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cursor_blink::shown(c.since), c.shown) << c.since.count();
    EXPECT_EQ(cursor_blink::untilChange(c.since), c.until_change) << c.since.count();
  }
}

}  // namespace
