// The cycle of the ten colour schemes.
#include "game/color_cycle.h"

#include <gtest/gtest.h>

namespace {

// Feeds each result back into nextColorScheme from (0, 0): the palette changes only when the
// background wraps from 4 to 0, and the tenth step returns to the start.
TEST(NextColorScheme, StepsThroughAllTenSchemesAndBack) {
  const ColorScheme expected[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1},
                                  {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 0}};
  ColorScheme scheme{0, 0};
  for (const ColorScheme& next : expected) {
    scheme = nextColorScheme(scheme);
    EXPECT_EQ(scheme, next) << "got (" << scheme.background << ", " << scheme.palette << ")";
  }
}

}  // namespace
