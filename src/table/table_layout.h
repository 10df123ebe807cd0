// The fixed geometry of the table screen: where the pictures go, the frames and boxes around
// them, the marker places of every bet, and the wheel's centre, rim, fleck area and ball places.
// Shared by the game and the picture generator, so that the pictures agree with the game.
#pragma once

#include <array>
#include <string_view>

#include "game/game_state.h"
#include "platform/screen_services.h"

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle with both corners included.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr bool contains(PixelPoint p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
};

namespace table_layout {

inline constexpr int kFrameColor = 2;
inline constexpr int kFillColor = 1;

inline constexpr std::string_view kBoardFileName = "board.GRH";
inline constexpr std::string_view kWheelAtRestFileName = "wheel1.GRH";
inline constexpr std::string_view kWheelTurnedFileName = "wheel2.GRH";

inline constexpr PixelPoint kBoardOrigin{142, 4};
inline constexpr PixelPoint kWheelOrigin{22, 3};

// Frames and filled boxes of the table screen.
inline constexpr PixelRect kOuterFrame{10, 0, 300, 190};
inline constexpr PixelRect kWheelBoxFrame{12, 2, 138, 100};
inline constexpr PixelRect kWheelBoxInside{14, 5, 137, 98};
inline constexpr PixelRect kMessageBoxFrame{12, 102, 138, 188};
inline constexpr PixelRect kBoardBoxFrame{140, 2, 298, 188};
inline constexpr PixelRect kTitleOuterFrame{175, 10, 284, 37};
inline constexpr PixelRect kTitleInnerFrame{177, 12, 282, 35};
inline constexpr PixelRect kTitleInside{178, 13, 281, 34};

// The title's two lines, each at (row, column 26).
inline constexpr int kTitleColumn = 26;
inline constexpr int kTitleFirstRow = 3;
inline constexpr std::string_view kTitleFirstLine = " Quorva'";
inline constexpr std::string_view kTitleSecondLine = "Roulette";

// The message box text area: rows 15 to 23, columns 3 to 17, 15 characters wide.
inline constexpr int kMessageBoxFirstRow = 15;
inline constexpr int kMessageBoxLastRow = 23;
inline constexpr int kMessageBoxColumn = 3;
inline constexpr int kMessageBoxWidth = 15;
inline constexpr int kMessageBoxLastColumn = kMessageBoxColumn + kMessageBoxWidth - 1;

// The wide text area of the opening screens, below the wheel: rows 14 to 23, columns 3 to 37,
// blanked 35 characters at a time.
inline constexpr int kWideAreaFirstRow = 14;
inline constexpr int kWideAreaLastRow = 23;
inline constexpr int kWideAreaColumn = 3;
inline constexpr int kWideAreaWidth = 35;
inline constexpr int kWideAreaLastColumn = kWideAreaColumn + kWideAreaWidth - 1;

// Marker discs: circles of radius 1 to N.
inline constexpr int kMarkerCircles = 5;
inline constexpr int kFleckCircles = 3;
inline constexpr int kBallCircles = 4;
inline constexpr int kNumberMarkerColor = 1;
inline constexpr int kZeroMarkerColor = 2;
inline constexpr int kOutsideMarkerColor = 1;
inline constexpr int kFleckColor = 1;
inline constexpr int kBallColor = 1;

// Inside bets: the numbers lie in twelve rows of three.
inline constexpr int kNumbersPerRow = 3;
inline constexpr std::array<int, kNumbersPerRow> kNumberColumnX = {180, 220, 260};
inline constexpr int kFirstNumberRowY = 55;
inline constexpr int kNumberRowSpacing = 10;
inline constexpr PixelPoint kZeroMarker{190, 45};
inline constexpr PixelPoint kDoubleZeroMarker{238, 45};

// The marker centre of number 1..36 (the caller keeps to that range).
constexpr PixelPoint numberMarker(int number) {
  const int column = (number - 1) % kNumbersPerRow;
  const int row = (number - 1) / kNumbersPerRow;
  return {kNumberColumnX[static_cast<std::size_t>(column)],
          kFirstNumberRowY + kNumberRowSpacing * row};
}

// Outside bets, by OutsideBet index 1..10 (entry 0 stands for index 1): Black, Red, Odd, Even,
// First12, Second12, Third12, Column1, Column2, Column3.
inline constexpr std::array<PixelPoint, kOutsideCount> kOutsideMarkers = {{
    {155, 120},
    {155, 150},
    {155, 90},
    {155, 60},
    {165, 60},
    {165, 100},
    {165, 140},
    {190, 175},
    {230, 175},
    {270, 175},
}};

// The wheel.
inline constexpr PixelPoint kWheelCentre{75, 52};
inline constexpr PixelRect kFleckArea{26, 6, 125, 93};
inline constexpr PixelRect kHubRect{50, 25, 100, 65};
inline constexpr std::array<int, 3> kOuterRimRadii = {51, 52, 53};
inline constexpr int kOuterRimColor = 2;
inline constexpr int kInnerRimRadius = 50;
inline constexpr int kInnerRimColor = 1;

// The rim as the spin draws it; the wheel pictures are drawn to agree with it.
inline void drawWheelRim(ScreenServices& screen) {
  for (int radius : kOuterRimRadii)
    screen.drawCircle(kWheelCentre.x, kWheelCentre.y, radius, kOuterRimColor);
  screen.drawCircle(kWheelCentre.x, kWheelCentre.y, kInnerRimRadius, kInnerRimColor);
}

// Circles on this screen are squeezed vertically to 213/256 of their width.
inline constexpr int kSqueezeNumerator = 213;
inline constexpr int kSqueezeDenominator = 256;

enum class PocketColor { Black, Red };

struct BallRest {
  PixelPoint at;
  PocketColor used_for = PocketColor::Black;
};

// Where the ball can come to rest, positions 1 to 7 (entry 0 is position 1).
inline constexpr int kBallPositionCount = 7;
inline constexpr std::array<BallRest, kBallPositionCount> kBallRestPositions = {{
    {{65, 87}, PocketColor::Black},
    {{30, 49}, PocketColor::Black},
    {{71, 15}, PocketColor::Black},
    {{85, 88}, PocketColor::Red},
    {{78, 15}, PocketColor::Red},
    {{120, 49}, PocketColor::Red},
    {{30, 56}, PocketColor::Red},
}};

}  // namespace table_layout
