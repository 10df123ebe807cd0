// Draws the board: 0 and 00 above three columns of twelve rows of numbers, the even-money bets
// and the dozens down the left side, the column bets below, and a dark ground under the title.
#include "board_picture.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "board_layout.h"
#include "tiny_font.h"

namespace {

using namespace board_layout;

// Clearance between a marker disc (radius 5 across, 4 down) and a label beside it.
constexpr int kMarkerClearanceX = 6;
constexpr int kMarkerClearanceY = 5;
constexpr int kLabelHalfHeight = tiny_font::kGlyphHeight / 2;

constexpr std::array<std::string_view, kOutsideCount> kOutsideLabels = {
    "BLK", "RED", "ODD", "EVEN", "1ST", "2ND", "3RD", "2:1", "2:1", "2:1"};

enum class LabelPlace { DownTheLeftEdge, DownBelowMarker, AcrossLeftOfMarker };
constexpr std::array<LabelPlace, kOutsideCount> kOutsidePlaces = {
    LabelPlace::DownTheLeftEdge,    LabelPlace::DownTheLeftEdge,    LabelPlace::DownTheLeftEdge,
    LabelPlace::DownTheLeftEdge,    LabelPlace::DownBelowMarker,    LabelPlace::DownBelowMarker,
    LabelPlace::DownBelowMarker,    LabelPlace::AcrossLeftOfMarker, LabelPlace::AcrossLeftOfMarker,
    LabelPlace::AcrossLeftOfMarker,
};

// Two diamonds, red and black, in the corner left of the title.
struct Diamond {
  PixelPoint centre;
  int color = 0;
};
constexpr std::array<Diamond, 2> kDiamonds = {{{{152, 22}, 2}, {{166, 22}, 3}}};
constexpr int kDiamondHalfWidth = 5;
constexpr int kDiamondHalfHeight = 4;

int centredStart(int first, int last, int size) {
  return first + (last - first + 1 - size) / 2;
}

// The number text right of the marker, centred in the room left there.
void labelRightOfMarker(PictureCanvas& canvas, const PixelRect& cell, PixelPoint marker,
                        std::string_view text, int color) {
  const int x = centredStart(marker.x + kMarkerClearanceX, cell.right, tiny_font::textWidth(text));
  tiny_font::writeAcross(canvas, x, marker.y - kLabelHalfHeight, text, color);
}

void drawNumbers(PictureCanvas& canvas) {
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    const bool red = isRedNumber(n);
    const PixelRect cell = numberCell(n);
    canvas.fill(cell, red ? kRedCellColor : kBlackCellColor);
    labelRightOfMarker(canvas, cell, table_layout::numberMarker(n), std::to_string(n),
                       red ? kOnRedColor : kOnPlainColor);
  }
  canvas.fill(kZeroCell, kPlainCellColor);
  labelRightOfMarker(canvas, kZeroCell, table_layout::kZeroMarker, "0", kZeroDigitColor);
  canvas.fill(kDoubleZeroCell, kPlainCellColor);
  labelRightOfMarker(canvas, kDoubleZeroCell, table_layout::kDoubleZeroMarker, "00",
                     kZeroDigitColor);
}

void drawOutsideBets(PictureCanvas& canvas) {
  for (std::size_t i = 0; i < kOutsideCells.size(); ++i) {
    const PixelRect& cell = kOutsideCells[i];
    const PixelPoint marker = table_layout::kOutsideMarkers[i];
    const bool red = static_cast<int>(i) + 1 == static_cast<int>(OutsideBet::Red);
    canvas.fill(cell, red ? kRedCellColor : kPlainCellColor);
    const int color = red ? kOnRedColor : kOnPlainColor;
    const std::string_view text = kOutsideLabels[i];
    switch (kOutsidePlaces[i]) {
      case LabelPlace::DownTheLeftEdge:
        tiny_font::writeDown(canvas, cell.left + 1,
                             centredStart(cell.top, cell.bottom, tiny_font::stackedHeight(text)),
                             text, color);
        break;
      case LabelPlace::DownBelowMarker:
        tiny_font::writeDown(
            canvas, marker.x - tiny_font::kGlyphWidth / 2,
            centredStart(marker.y + kMarkerClearanceY, cell.bottom, tiny_font::stackedHeight(text)),
            text, color);
        break;
      case LabelPlace::AcrossLeftOfMarker:
        tiny_font::writeAcross(
            canvas,
            centredStart(cell.left, marker.x - kMarkerClearanceX, tiny_font::textWidth(text)),
            marker.y - kLabelHalfHeight, text, color);
        break;
    }
  }
}

void drawDiamonds(PictureCanvas& canvas) {
  for (const Diamond& diamond : kDiamonds)
    for (int dy = -kDiamondHalfHeight; dy <= kDiamondHalfHeight; ++dy)
      for (int dx = -kDiamondHalfWidth; dx <= kDiamondHalfWidth; ++dx)
        if (std::abs(dx) * kDiamondHalfHeight + std::abs(dy) * kDiamondHalfWidth <=
            kDiamondHalfWidth * kDiamondHalfHeight)
          canvas.set(diamond.centre.x + dx, diamond.centre.y + dy, diamond.color);
}

}  // namespace

PictureCanvas drawBoardPicture() {
  PictureCanvas canvas(kPicture, kFeltColor);
  canvas.outline(kPicture, kRailColor);
  // The title frames are drawn over this ground; after a redraw it shows inside them.
  canvas.fill(table_layout::kTitleOuterFrame, kTitleGroundColor);
  drawDiamonds(canvas);
  drawNumbers(canvas);
  drawOutsideBets(canvas);
  return canvas;
}
