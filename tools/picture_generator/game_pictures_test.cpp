// The game's three pictures held to the game's tables: sizes and placement, the place of every bet
// under its marker, the pockets under the ball positions and the rim the spin draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "betting/number_traits.h"
#include "board_layout.h"
#include "board_picture.h"
#include "game/game_state.h"
#include "picture_writer.h"
#include "platform/screen_services.h"
#include "support/scratch_directory.h"
#include "table/table_layout.h"
#include "wheel_picture.h"

namespace {

using table_layout::PocketColor;

// A picture record read back as the screen would show it, put at `origin`.
class DecodedPicture {
 public:
  // Undoes the packing of PictureCanvas::record(). The record holds only a size and pixels, no
  // position, so the caller supplies the screen origin.
  DecodedPicture(const std::vector<std::uint8_t>& record, PixelPoint origin) : origin_(origin) {
    // The first word counts bits, not pixels: the bytes 10 and 0 read as 10 bits and give a width
    // of 5. Reading through at() makes a record shorter than its four header bytes throw.
    width_ = (record.at(0) | record.at(1) << 8) / 2;
    height_ = record.at(2) | record.at(3) << 8;
    // Rounded up to whole bytes, as each row is padded: 5 pixels are 10 bits and take 2 bytes.
    row_bytes_ = static_cast<std::size_t>((width_ * 2 + 7) / 8);
    record_ = record;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  // Both corners belong to the picture, hence the -1: a width of 5 at x = 10 ends at x = 14.
  PixelRect area() const {
    return {origin_.x, origin_.y, origin_.x + width_ - 1, origin_.y + height_ - 1};
  }
  // Takes screen coordinates. Outside the picture it gives -1, which no two-bit pixel can hold, so
  // a misplaced point fails a colour comparison instead of matching by chance.
  int at(PixelPoint p) const {
    const int column = p.x - origin_.x;
    const int row = p.y - origin_.y;
    // Must come before the index is worked out, since a negative row or column would turn into a
    // huge unsigned offset.
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return -1;
    // The 4 skips the header. Column 5 of a row lies in that row's second byte.
    const std::uint8_t byte = record_.at(4 + static_cast<std::size_t>(row) * row_bytes_ +
                                         static_cast<std::size_t>(column / 4));
    // The leftmost pixel sits in the two highest bits: column 5 is place 1 in its byte, so the
    // byte is shifted right by 4.
    return (byte >> (6 - 2 * (column % 4))) & 3;
  }

 private:
  std::vector<std::uint8_t> record_;
  PixelPoint origin_;
  int width_ = 0;
  int height_ = 0;
  std::size_t row_bytes_ = 0;
};

// Draws afresh on each call and goes through the packed record, so the tests see what the file
// would hold rather than the canvas's own pixels.
DecodedPicture board() {
  return {drawBoardPicture().record(), table_layout::kBoardOrigin};
}
// The turn is counted in pockets, not in radians or degrees.
DecodedPicture wheel(double turn) {
  return {wheel_picture::drawWheelFrame(turn).record(), table_layout::kWheelOrigin};
}

// Edges are inclusive: a rectangle that touches the outer one's edge from within, or equals it,
// counts as inside.
bool inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// A file that cannot be opened reads as empty, so a missing picture shows up as a failed
// comparison. Binary mode keeps the bytes from being translated.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GamePictures, FitTheirBuffersAndLieInsideTheirBoxes) {
  const std::vector<std::uint8_t> board_record = drawBoardPicture().record();
  EXPECT_LE(board_record.size(), kBoardImageBytes);
  const PixelRect frame = table_layout::kBoardBoxFrame;
  // Inside the frame, but for the bottom rail, which lies on the frame's bottom line.
  EXPECT_TRUE(
      inside(board().area(), {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom}));
  // The check above would also accept a picture ending higher up; this one pins the rail to the
  // frame's line.
  EXPECT_EQ(board().area().bottom, frame.bottom);
  for (double turn : {wheel_picture::kAtRestTurnPockets, wheel_picture::kTurnedTurnPockets}) {
    EXPECT_LE(wheel_picture::drawWheelFrame(turn).record().size(), kWheelImageBytes);
    const PixelRect box = table_layout::kWheelBoxFrame;
    EXPECT_TRUE(
        inside(wheel(turn).area(), {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}));
  }
}

// Both sides use pictureFileBytes, so this covers the file names, which picture goes into which
// file, and the writing itself. The header's layout is held by the PictureFile test.
TEST(GamePictures, GeneratedFilesHoldExactlyTheDrawnRecords) {
  const ScratchDirectory scratch("pictures");
  const std::filesystem::path& dir = scratch.path();
  writeGamePictures(dir);
  // Paired by index with the names below, so both lists must keep the same order.
  const std::vector<std::vector<std::uint8_t>> records = {
      drawBoardPicture().record(),
      wheel_picture::drawWheelFrame(wheel_picture::kAtRestTurnPockets).record(),
      wheel_picture::drawWheelFrame(wheel_picture::kTurnedTurnPockets).record()};
  const std::vector<std::string_view> names = {table_layout::kBoardFileName,
                                               table_layout::kWheelAtRestFileName,
                                               table_layout::kWheelTurnedFileName};
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(std::string(names[i]));
    EXPECT_EQ(readBytes(dir / names[i]), pictureFileBytes(records[i]));
  }
}

// The board cell colour that tells a bet apart: red numbers (and Red) on red cells.
int expectedCellColor(bool red) {
  return red ? board_layout::kRedCellColor : board_layout::kBlackCellColor;
}

// Ties three things together for each number: the cell's place, the colour rule the drawing uses,
// and the pixel that results.
TEST(BoardPicture, EveryNumberMarkerLiesOnItsNumbersCellOfItsColour) {
  const DecodedPicture picture = board();
  for (int n = 1; n <= 36; ++n) {
    SCOPED_TRACE(n);
    const PixelPoint marker = table_layout::numberMarker(n);
    EXPECT_TRUE(board_layout::numberCell(n).contains(marker));
    // The expected colour comes from the betting table, not from isRedNumber, which the drawing
    // itself calls; otherwise a wrong rule would agree with itself.
    const bool red = traitsOf(n)->color == "R";
    EXPECT_EQ(isRedNumber(n), red);
    // The label is placed to the right of the marker, so the marker's own pixel should still show
    // the cell's ground.
    EXPECT_EQ(picture.at(marker), expectedCellColor(red));
  }
  // Both zeros have plain cells, so the red or black expectation does not apply to them.
  for (PixelPoint zero : {table_layout::kZeroMarker, table_layout::kDoubleZeroMarker})
    EXPECT_EQ(picture.at(zero), board_layout::kPlainCellColor);
  EXPECT_TRUE(board_layout::kZeroCell.contains(table_layout::kZeroMarker));
  EXPECT_TRUE(board_layout::kDoubleZeroCell.contains(table_layout::kDoubleZeroMarker));
}

TEST(BoardPicture, EveryOutsideMarkerLiesOnItsBetsCell) {
  const DecodedPicture picture = board();
  for (std::size_t i = 0; i < table_layout::kOutsideMarkers.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const PixelPoint marker = table_layout::kOutsideMarkers[i];
    // Cells and markers are matched by index alone; reordering one array without the other fails
    // here.
    EXPECT_TRUE(board_layout::kOutsideCells[i].contains(marker));
    // Bets count from 1 while the arrays count from 0.
    const bool red = static_cast<int>(i) + 1 == static_cast<int>(OutsideBet::Red);
    EXPECT_EQ(picture.at(marker),
              red ? board_layout::kRedCellColor : board_layout::kPlainCellColor);
  }
}

TEST(BoardPicture, NoMarkerDiscReachesIntoAnotherBetsCell) {
  // The marker disc reaches 5 pixels across and 4 down; a disc reaching another bet's cell would
  // cover that bet as well.
  std::vector<PixelRect> cells;
  // Runs parallel to the cells: entries 0 to 35 are the numbers 1 to 36, 36 is the single zero, 37
  // the double zero, and the outside bets start at 38. The indexes in a failure message follow
  // this order.
  std::vector<PixelPoint> markers;
  for (int n = 1; n <= 36; ++n) {
    cells.push_back(board_layout::numberCell(n));
    markers.push_back(table_layout::numberMarker(n));
  }
  cells.push_back(board_layout::kZeroCell);
  markers.push_back(table_layout::kZeroMarker);
  cells.push_back(board_layout::kDoubleZeroCell);
  markers.push_back(table_layout::kDoubleZeroMarker);
  for (std::size_t i = 0; i < board_layout::kOutsideCells.size(); ++i) {
    cells.push_back(board_layout::kOutsideCells[i]);
    markers.push_back(table_layout::kOutsideMarkers[i]);
  }
  for (std::size_t i = 0; i < markers.size(); ++i) {
    // The disc is tested as its bounding box, which is stricter than its round shape. A marker at
    // (100, 50) gives 95 to 105 across and 46 to 54 down.
    const PixelRect disc{markers[i].x - 5, markers[i].y - 4, markers[i].x + 5, markers[i].y + 4};
    for (std::size_t j = 0; j < cells.size(); ++j) {
      // A disc is expected to cover part of its own cell.
      if (i == j) continue;
      // One shared row or column already counts: a disc ending at x = 105 overlaps a cell starting
      // at 105, but not one starting at 106.
      const bool overlaps = disc.left <= cells[j].right && disc.right >= cells[j].left &&
                            disc.top <= cells[j].bottom && disc.bottom >= cells[j].top;
      EXPECT_FALSE(overlaps) << "marker " << i << " reaches cell " << j;
    }
  }
}

// The same fixed positions must fit both frames, so the turned wheel has to bring pockets of the
// same colours back under them. A position on a separator line fails as well.
TEST(WheelPicture, BallPositionsLieOnPocketsOfTheirColourInBothFrames) {
  for (double turn : {wheel_picture::kAtRestTurnPockets, wheel_picture::kTurnedTurnPockets}) {
    const DecodedPicture frame = wheel(turn);
    for (const table_layout::BallRest& rest : table_layout::kBallRestPositions) {
      SCOPED_TRACE(testing::Message()
                   << "turn " << turn << " at " << rest.at.x << "," << rest.at.y);
      EXPECT_EQ(frame.at(rest.at), rest.used_for == PocketColor::Red
                                       ? wheel_picture::kRedPocketColor
                                       : wheel_picture::kBlackPocketColor);
    }
  }
}

TEST(WheelPicture, FramesShowTheWheelTurned) {
  // Same pocket colours under the ball positions, but the pockets' green pair and the cone's
  // spokes have moved.
  const DecodedPicture at_rest = wheel(wheel_picture::kAtRestTurnPockets);
  // Both frames are drawn over the same area, so their pixels can be compared at equal screen
  // coordinates.
  const DecodedPicture turned = wheel(wheel_picture::kTurnedTurnPockets);
  int differing = 0;
  for (int y = at_rest.area().top; y <= at_rest.area().bottom; ++y)
    for (int x = at_rest.area().left; x <= at_rest.area().right; ++x)
      if (at_rest.at({x, y}) != turned.at({x, y})) ++differing;
  // Asks for a clearly visible change, not just a few stray pixels.
  EXPECT_GT(differing, 100);
}

TEST(WheelPicture, RimLiesOnTheCirclesTheSpinDraws) {
  for (double turn : {wheel_picture::kAtRestTurnPockets, wheel_picture::kTurnedTurnPockets}) {
    const DecodedPicture frame = wheel(turn);
    // A separate screen holding nothing but the rim circles serves as the reference; its nonzero
    // pixels are taken to be the rim.
    ScreenServices screen;
    screen.setGraphicsMode();
    const PixelPoint c = table_layout::kWheelCentre;
    for (int radius : table_layout::kOuterRimRadii) screen.drawCircle(c.x, c.y, radius, 2);
    // Drawn last, so that its colour would win on a pixel shared with an outer circle.
    screen.drawCircle(c.x, c.y, table_layout::kInnerRimRadius, 1);
    int rim_pixels = 0;
    for (int y = 0; y < ScreenServices::kHeight; ++y)
      for (int x = 0; x < ScreenServices::kWidth; ++x)
        if (screen.pixelColor(x, y) != 0) {
          ++rim_pixels;
          // A circle pixel beyond the picture's edge fails too, because the frame reads as -1
          // there.
          EXPECT_EQ(frame.at({x, y}), screen.pixelColor(x, y)) << x << "," << y;
        }
    // Without this, a reference screen left blank would pass with nothing compared.
    EXPECT_GT(rim_pixels, 0);
    // Outside the rim the frame shows the wheel box's own fill, so the box looks unbroken.
    EXPECT_EQ(frame.at({frame.area().right, table_layout::kWheelCentre.y}),
              table_layout::kFillColor);
  }
}

}  // namespace
