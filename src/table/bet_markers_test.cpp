// Marker places read from the entry text, and the discs drawn there.
#include "table/bet_markers.h"

#include <gtest/gtest.h>

#include "support/table_fixtures.h"

namespace {

using table_test::allPixels;

TEST(InsideMarkerPlace, ExactZeroTextsFirstThenTheRoundedNumber) {
  struct Case {
    const char* entry;
    std::optional<MarkerPlace> place;
  };
  const std::vector<Case> cases = {
      {"0", MarkerPlace{{190, 45}, 2}},
      {"00", MarkerPlace{{238, 45}, 2}},
      {"1", MarkerPlace{{180, 55}, 1}},
      {"17", MarkerPlace{{220, 105}, 1}},
      {"36", MarkerPlace{{260, 165}, 1}},
      {" 36", MarkerPlace{{260, 165}, 1}},  // as Let It Ride passes it
      {"07", MarkerPlace{{180, 75}, 1}},    // a leading zero reads as the number
      {"4.5", MarkerPlace{{180, 65}, 1}},   // ties go to the even neighbour: 4
      {"5.5", MarkerPlace{{260, 65}, 1}},   // and 6
      {"1e1", MarkerPlace{{180, 85}, 1}},
      {"000", std::nullopt},  // not the exact text "00": reads as 0
      {" 0", std::nullopt},
      {"0.3", std::nullopt},   // rounds to 0
      {"36.8", std::nullopt},  // rounds to 37
      {"-5", std::nullopt},
      {"1e300", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(insideMarkerPlace(c.entry), c.place);
  }
}

// Pixels of colour `color` lie only within `reach_x` across and `reach_y` down, and every circle
// of radius 1 to `reach_x` is there (each sets the pixels that far left and right of the centre).
bool discOnly(const ScreenServices& screen, PixelPoint centre, int reach_x, int reach_y,
              int color) {
  for (int r = 1; r <= reach_x; ++r)
    if (screen.pixelColor(centre.x - r, centre.y) != color ||
        screen.pixelColor(centre.x + r, centre.y) != color)
      return false;
  return allPixels(screen, {0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1},
                   [&](int x, int y, int c) {
                     const bool within =
                         std::abs(x - centre.x) <= reach_x && std::abs(y - centre.y) <= reach_y;
                     return within ? (c == 0 || c == color) : c == 0;
                   }) &&
         screen.pixelColor(centre.x - reach_x, centre.y) == color &&
         screen.pixelColor(centre.x + reach_x, centre.y) == color &&
         screen.pixelColor(centre.x, centre.y - reach_y) == color &&
         screen.pixelColor(centre.x, centre.y + reach_y) == color;
}

TEST(DrawChip, DrawsADiscOfTheGivenRadiusSqueezedDownwards) {
  struct Case {
    int circles;
    int reach_down;  // (213 * N + 128) / 256
  };
  for (const Case c : {Case{3, 2}, Case{4, 3}, Case{5, 4}}) {
    SCOPED_TRACE(c.circles);
    ScriptSession session;
    table_test::runOn(session, [&](Game& game) { drawChip(game, 100, 100, c.circles, 2); });
    EXPECT_TRUE(discOnly(session.screen(), {100, 100}, c.circles, c.reach_down, 2));
  }
}

TEST(DrawMarkers, InsideAndOutsideMarkersAreDiscsOfRadiusFiveAtTheirPlaces) {
  {
    ScriptSession session;
    table_test::runOn(session, [](Game& game) {
      game.state.numberEntry = "00";
      drawInsideMarker(game);
    });
    EXPECT_TRUE(discOnly(session.screen(), {238, 45}, 5, 4, 2));
    EXPECT_EQ(session.game().state.numberEntry, "00");
  }
  for (int k = 1; k <= kOutsideCount; ++k) {
    SCOPED_TRACE(k);
    ScriptSession session;
    table_test::runOn(session, [k](Game& game) { drawOutsideMarker(game, k); });
    EXPECT_TRUE(discOnly(session.screen(),
                         table_layout::kOutsideMarkers[static_cast<std::size_t>(k - 1)], 5, 4, 1));
  }
}

TEST(DrawMarkers, EntriesWithoutAPlaceDrawNothing) {
  ScriptSession session;
  table_test::runOn(session, [](Game& game) {
    game.state.numberEntry = "36.8";
    drawInsideMarker(game);
    game.state.numberEntry = "0.3";
    drawInsideMarker(game);
    drawOutsideMarker(game, 0);
    drawOutsideMarker(game, kOutsideCount + 1);
  });
  EXPECT_TRUE(allPixels(session.screen(),
                        {0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1},
                        [](int, int, int c) { return c == 0; }));
}

}  // namespace
