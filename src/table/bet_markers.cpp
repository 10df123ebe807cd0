// Bet markers on the board: discs drawn as circles of growing radius.
#include "table/bet_markers.h"

#include "betting/amount_rules.h"
#include "game/game.h"

std::optional<MarkerPlace> insideMarkerPlace(std::string_view number_entry) {
  using namespace table_layout;
  // The exact texts first: "00" reads as the number 0, and "0" must not be taken for it.
  if (number_entry == "0") return MarkerPlace{kZeroMarker, kZeroMarkerColor};
  if (number_entry == "00") return MarkerPlace{kDoubleZeroMarker, kZeroMarkerColor};
  const double n = roundHalfEven(SystemServices::numericValue(number_entry));
  if (!(n >= kLowestNumber && n <= kHighestNumber)) return std::nullopt;
  return MarkerPlace{numberMarker(static_cast<int>(n)), kNumberMarkerColor};
}

void drawChip(Game& game, int x, int y, int circles, int color) {
  for (int radius = 1; radius <= circles; ++radius) game.screen.drawCircle(x, y, radius, color);
}

void drawInsideMarker(Game& game) {
  // An entry with no place on the board (the bet entry never lets one through) draws nothing.
  const std::optional<MarkerPlace> place = insideMarkerPlace(game.state.numberEntry);
  if (!place) return;
  drawChip(game, place->centre.x, place->centre.y, table_layout::kMarkerCircles, place->color);
}

void drawOutsideMarker(Game& game, int outside_index) {
  using namespace table_layout;
  if (outside_index < 1 || outside_index > kOutsideCount) return;
  const PixelPoint at = kOutsideMarkers[static_cast<std::size_t>(outside_index - 1)];
  drawChip(game, at.x, at.y, kMarkerCircles, kOutsideMarkerColor);
}
