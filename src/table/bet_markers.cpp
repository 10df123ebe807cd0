// Bet markers on the board: discs drawn as circles of growing radius.
#include "table/bet_markers.h"

#include "betting/bet_choice.h"
#include "game/game.h"

std::optional<MarkerPlace> insideMarkerPlace(std::string_view number_entry) {
  using namespace table_layout;
  // The same reading as the number prompt's: "0" and "00" by their exact texts, any other entry
  // by its value rounded, and a value that rounds to no number 1..36 has no place.
  const NumberChoice choice =
      classifyNumberEntry(number_entry, SystemServices::numericValue(number_entry));
  if (choice.kind != NumberChoiceKind::Number) return std::nullopt;
  if (choice.inside_index == kNumberZero) return MarkerPlace{kZeroMarker, kZeroMarkerColor};
  if (choice.inside_index == kNumberDoubleZero)
    return MarkerPlace{kDoubleZeroMarker, kZeroMarkerColor};
  return MarkerPlace{numberMarker(choice.inside_index), kNumberMarkerColor};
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
