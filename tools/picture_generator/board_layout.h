// The layout of the board picture: the place (a filled cell) of every bet, in screen coordinates,
// each holding its marker centre from the table layout.
#pragma once

#include <array>

#include "table/table_layout.h"

namespace board_layout {

// The picture fills the board box inside its frame, one background pixel from it on three sides;
// its bottom rail lies on the frame's bottom line, so that the two ways of drawing the table show:
// the first drawing puts the frame over the board (a red edge), the redraw the board over the
// frame (the board's own rail).
inline constexpr PixelRect kPicture{142, 4, 296, 188};

// Colour numbers of the board.
inline constexpr int kFeltColor = 1;
inline constexpr int kRailColor = 3;
inline constexpr int kRedCellColor = 2;
inline constexpr int kBlackCellColor = 3;
inline constexpr int kPlainCellColor = 3;
inline constexpr int kOnRedColor = 3;    // labels on red cells
inline constexpr int kOnPlainColor = 0;  // labels on black and plain cells
inline constexpr int kZeroDigitColor = 0;
inline constexpr int kTitleGroundColor = 0;

// Number cells: three columns of 39 pixels, twelve rows of 9, one felt pixel between cells.
inline constexpr std::array<int, 3> kColumnLeft = {171, 211, 251};
inline constexpr int kColumnWidth = 39;
inline constexpr int kFirstRowTop = 51;
inline constexpr int kRowPitch = 10;
inline constexpr int kRowHeight = 9;

constexpr PixelRect numberCell(int number) {
  const int column = (number - 1) % 3;
  const int row = (number - 1) / 3;
  const int left = kColumnLeft[static_cast<std::size_t>(column)];
  const int top = kFirstRowTop + kRowPitch * row;
  return {left, top, left + kColumnWidth - 1, top + kRowHeight - 1};
}

inline constexpr PixelRect kZeroCell{171, 39, 229, 49};
inline constexpr PixelRect kDoubleZeroCell{231, 39, 289, 49};

// Outside bets by OutsideBet index 1..10 (entry 0 is index 1), as in the marker table.
inline constexpr std::array<PixelRect, kOutsideCount> kOutsideCells = {{
    {145, 111, 159, 139},  // Black
    {145, 141, 159, 169},  // Red
    {145, 81, 159, 109},   // Odd
    {145, 51, 159, 79},    // Even
    {161, 51, 169, 89},    // First12
    {161, 91, 169, 129},   // Second12
    {161, 131, 169, 169},  // Third12
    {171, 171, 209, 179},  // Column1
    {211, 171, 249, 179},  // Column2
    {251, 171, 289, 179},  // Column3
}};

}  // namespace board_layout
