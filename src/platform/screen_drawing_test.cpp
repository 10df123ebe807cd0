// Figures and pictures on the graphics screen: boxes, the squeezed midpoint circle, putPicture in
// both modes at any alignment, and clipping and refusals at the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/process_exit.h"
#include "platform/screen_services.h"

namespace {

using Offsets = std::set<std::pair<int, int>>;

// The pixels of colour `color`, relative to (cx, cy).
Offsets pixelsOf(const ScreenServices& screen, int color, int cx = 0, int cy = 0) {
  // Every pixel is read through pixelColor, so the set holds offsets from (cx, cy): negative x is
  // to the left and negative y is up. A set counts a pixel once however often a figure drew it.
  // Asking for colour 0 and getting 320 x 200 entries means that the screen is still blank.
  Offsets found;
  for (int y = 0; y < ScreenServices::kHeight; ++y) {
    for (int x = 0; x < ScreenServices::kWidth; ++x)
      if (screen.pixelColor(x, y) == color) found.emplace(x - cx, y - cy);
  }
  return found;
}

// A picture record of `width_px` x rows.size() pixels; the unused bits at the end of each row are
// set to `padding` so that drawing them would show.
std::vector<std::uint8_t> makePicture(int width_px, const std::vector<std::vector<int>>& rows,
                                      int padding = 3) {
  // The record stores its width in bits, two to a pixel, and rounds each row up to whole bytes: 3
  // pixels are 6 bits in one byte, 5 pixels are 10 bits in two.
  const int width_bits = 2 * width_px;
  const int row_bytes = (width_bits + 7) / 8;
  const int height = static_cast<int>(rows.size());
  // Width and height go in low byte first, the order in which putPicture reads them back.
  std::vector<std::uint8_t> record = {
      static_cast<std::uint8_t>(width_bits & 0xFF), static_cast<std::uint8_t>(width_bits >> 8),
      static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(height >> 8)};
  // Each row must hold at least width_px colours, since every index below width_px is read from
  // it.
  for (const auto& row : rows) {
    for (int b = 0; b < row_bytes; ++b) {
      int byte = 0;
      for (int p = 0; p < 4; ++p) {
        const int index = b * 4 + p;
        const int color = index < width_px ? row[static_cast<std::size_t>(index)] : padding;
        // The leftmost pixel takes the two highest bits. The row {1, 2, 3} with padding 3 packs as
        // 01 10 11 11, which is 0x6F.
        byte |= color << (6 - 2 * p);
      }
      record.push_back(static_cast<std::uint8_t>(byte));
    }
  }
  return record;
}

TEST(ScreenBoxes, CornersInAnyOrderDrawTheSameOutline) {
  ScreenServices reference;
  reference.setGraphicsMode();
  reference.drawBox(10, 20, 30, 25, 2);
  EXPECT_EQ(reference.pixelColor(10, 20), 2);
  EXPECT_EQ(reference.pixelColor(30, 25), 2);
  EXPECT_EQ(reference.pixelColor(20, 20), 2);
  EXPECT_EQ(reference.pixelColor(10, 23), 2);
  EXPECT_EQ(reference.pixelColor(20, 23), 0);  // inside stays
  // The top and bottom edges have 21 pixels each (x 10 to 30). The sides add only rows 21 to 24,
  // because the corners already belong to the edges: 50 in all.
  EXPECT_EQ(pixelsOf(reference, 2).size(), 2u * 21 + 2u * 4);

  // These are the other three ways to name the same box by two opposite corners.
  for (auto [x1, y1, x2, y2] :
       {std::tuple{30, 25, 10, 20}, std::tuple{30, 20, 10, 25}, std::tuple{10, 25, 30, 20}}) {
    ScreenServices screen;
    screen.setGraphicsMode();
    screen.drawBox(x1, y1, x2, y2, 2);
    EXPECT_EQ(screen.frame(), reference.frame()) << x1 << "," << y1 << " " << x2 << "," << y2;
    ScreenServices filled;
    filled.setGraphicsMode();
    // Both corners belong to the box, so the fill covers 21 columns and 6 rows, not 20 by 5.
    filled.fillBox(x1, y1, x2, y2, 1);
    EXPECT_EQ(pixelsOf(filled, 1).size(), 21u * 6) << x1 << "," << y1;
  }
}

TEST(ScreenBoxes, FiguresLoseOnlyTheirPixelsOffTheScreen) {
  ScreenServices screen;
  screen.setGraphicsMode();
  // Columns 0 to 50 of both horizontal edges remain, 51 pixels each, plus rows 11 to 19 of the
  // right side. The left side is dropped, not moved to column 0, which is why (0, 15) must stay 0.
  screen.drawBox(-5, 10, 50, 20, 1);  // left side off the screen
  EXPECT_EQ(screen.pixelColor(0, 10), 1);
  EXPECT_EQ(screen.pixelColor(50, 15), 1);
  EXPECT_EQ(screen.pixelColor(0, 15), 0);
  EXPECT_EQ(pixelsOf(screen, 1).size(), 2u * 51 + 9u);

  ScreenServices around;
  around.setGraphicsMode();
  around.drawBox(-1, -1, 320, 200, 3);  // every side just off the screen
  // Clipping leaves columns 0 to 5 and rows 190 to 199, hence 6 x 10 pixels.
  around.fillBox(-100, 190, 5, 1000, 2);
  EXPECT_TRUE(pixelsOf(around, 3).empty());
  EXPECT_EQ(pixelsOf(around, 2).size(), 6u * 10);
  EXPECT_EQ(around.pixelColor(-1, 0), -1);
  EXPECT_EQ(around.pixelColor(0, 200), -1);
  EXPECT_EQ(around.pixelColor(320, 5), -1);
}

TEST(ScreenCircles, SmallCirclesFollowTheMidpointStepsExactly) {
  struct Case {
    double radius;
    Offsets pixels;
  };
  // With radius 2 the steps visit (a, b) = (0, 2), (1, 2) and (2, 1). The squeeze leaves heights 1
  // and 2 as they are, since (213 * 2 + 128) / 256 is 2, so the circle is still symmetric at this
  // size.
  const Offsets r2 = {{-2, 0}, {2, 0}, {0, -2},  {0, 2},  {-2, -1}, {-2, 1},
                      {2, -1}, {2, 1}, {-1, -2}, {-1, 2}, {1, -2},  {1, 2}};
  const Offsets r1 = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const Offsets centre = {{0, 0}};
  // The radius is rounded to a whole number before the steps begin, with ties going to even: 1.5
  // and 2.5 both become 2 and must give the same pixels as 2.4.
  const Case cases[] = {
      {0, centre}, {0.4, centre}, {0.5, centre},  // halfway goes to the even 0
      {1, r1},     {1.5, r2},     {2.5, r2},     {2.4, r2},
  };
  for (const Case& c : cases) {
    ScreenServices screen;
    screen.setGraphicsMode();
    screen.drawCircle(100, 100, c.radius, 3);
    EXPECT_EQ(pixelsOf(screen, 3, 100, 100), c.pixels) << "radius " << c.radius;
  }
}

TEST(ScreenCircles, RadiusTenReachesTenAcrossAndEightUpAndDown) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.drawCircle(160, 100, 10, 2);
  const Offsets pixels = pixelsOf(screen, 2, 160, 100);
  // Starting from 0 is enough because the offsets lie on both sides of the centre. If nothing were
  // drawn, all four would stay 0 and the checks below would fail.
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (auto [x, y] : pixels) {
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  }
  EXPECT_EQ(min_x, -10);
  EXPECT_EQ(max_x, 10);
  // Only heights are squeezed: (213 * 10 + 128) / 256 is 8 in whole numbers, while the width keeps
  // the full 10.
  EXPECT_EQ(min_y, -8);
  EXPECT_EQ(max_y, 8);
  for (auto point : {std::pair{-10, 0}, std::pair{10, 0}, std::pair{0, -8}, std::pair{0, 8}})
    EXPECT_TRUE(pixels.contains(point)) << point.first << "," << point.second;
  EXPECT_FALSE(pixels.contains({0, 0}));
  // Symmetric in all four quadrants.
  for (auto [x, y] : pixels) EXPECT_TRUE(pixels.contains({-x, y}) && pixels.contains({x, -y}));
}

TEST(ScreenCircles, CirclesAtTheEdgeAndOddRadiiAreSafe) {
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.drawCircle(0, 0, 10, 1);
  EXPECT_EQ(screen.pixelColor(10, 0), 1);
  EXPECT_EQ(screen.pixelColor(0, 8), 1);
  // The radius is capped at 1,000,000 before the loop, which bounds the number of steps, and
  // setPixel drops each point that falls off the screen.
  screen.drawCircle(319, 199, 1e12, 2);  // vast: must return promptly, drawing nothing here
  screen.drawCircle(50, 50, -3, 3);
  screen.drawCircle(50, 50, std::numeric_limits<double>::quiet_NaN(), 3);
  // Colour 3 is used only for the negative and the NaN radius, so an empty set shows that neither
  // drew anything.
  EXPECT_TRUE(pixelsOf(screen, 3).empty());
}

TEST(ScreenPictures, CopyAndXorChangeOnlyThePicturesRectangleAtAnyAlignment) {
  // 3 pixels wide (6 bits): each row's last byte has one pixel that must not be drawn.
  const std::vector<std::vector<int>> rows = {{1, 2, 3}, {3, 0, 2}};
  const auto picture = makePicture(3, rows);
  // Four neighbouring positions give every remainder of x modulo 4, the number of pixels in a
  // record byte.
  for (int x : {4, 5, 6, 7}) {
    for (PutMode mode : {PutMode::Copy, PutMode::Xor}) {
      SCOPED_TRACE(testing::Message() << "x " << x << (mode == PutMode::Copy ? " copy" : " xor"));
      ScreenServices screen;
      screen.setGraphicsMode();
      // A background of 1 tells the modes apart and makes colour 0 visible: copying 0 leaves 0,
      // while xor with 0 leaves 1.
      screen.fillBox(0, 0, 319, 199, 1);
      screen.putPicture(x, 10, picture, mode);
      // The window reaches two rows above and below the picture and past its right end, so a drawn
      // padding pixel at x + 3 would be caught.
      for (int y = 8; y < 14; ++y) {
        for (int px = 0; px < 14; ++px) {
          const bool inside = px >= x && px < x + 3 && y >= 10 && y < 12;
          const int drawn =
              inside ? rows[static_cast<std::size_t>(y - 10)][static_cast<std::size_t>(px - x)] : 0;
          const int want = !inside ? 1 : mode == PutMode::Copy ? drawn : (drawn ^ 1);
          ASSERT_EQ(screen.pixelColor(px, y), want) << px << "," << y;
        }
      }
    }
  }
}

TEST(ScreenPictures, WideRowsStartOnANewByte) {
  // 5 pixels: two bytes a row, three padding pixels each.
  const std::vector<std::vector<int>> rows = {{1, 1, 1, 1, 2}, {3, 3, 3, 3, 1}, {2, 0, 2, 0, 3}};
  ScreenServices screen;
  screen.setGraphicsMode();
  // Row n begins at byte 4 + 2n of the record, so the third row starts at byte 8. Reading on
  // without skipping the padding would shift every row after the first.
  screen.putPicture(313, 197, makePicture(5, rows), PutMode::Copy);  // touching both far edges
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(screen.pixelColor(313 + x, 197 + y),
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  }
  EXPECT_EQ(screen.pixelColor(312, 198), 0);
  EXPECT_EQ(screen.pixelColor(318, 196), 0);
}

TEST(ScreenPictures, PicturesThatDoNotFitAreRefusedBeforeAnythingIsDrawn) {
  // At 10 x 4 pixels the last places that fit are x = 310 and y = 196, so 311 and 197 below are
  // each one too far. The largest int checks that adding the width or height does not wrap round
  // to a place on the screen.
  const auto picture = makePicture(10, std::vector<std::vector<int>>(4, std::vector<int>(10, 3)));
  struct Case {
    int x, y;
  };
  for (const Case& c :
       {Case{-1, 0}, Case{0, -1}, Case{311, 0}, Case{0, 197}, Case{400, 300},
        Case{std::numeric_limits<int>::max(), 0}, Case{0, std::numeric_limits<int>::max()}}) {
    ScreenServices screen;
    screen.setGraphicsMode();
    try {
      screen.putPicture(c.x, c.y, picture, PutMode::Copy);
      ADD_FAILURE() << "no error at " << c.x << "," << c.y;
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Illegal function call");
    }
    // A place such as x = 311 has most of the picture on the screen, so drawing before the check
    // would leave colour 3 behind.
    EXPECT_TRUE(pixelsOf(screen, 3).empty());
  }
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.putPicture(310, 196, picture, PutMode::Copy);  // exactly at the edges
  EXPECT_EQ(screen.pixelColor(319, 199), 3);
}

TEST(ScreenPictures, RecordsShorterThanTheirSizeAreRefused) {
  auto picture = makePicture(5, {{1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}});
  // Four header bytes and two rows of two bytes.
  ASSERT_EQ(picture.size(), 8u);
  // The three spans lack the last pixel byte, part of the header, and everything. They point into
  // `picture`, which must not be resized while they are in use.
  const std::vector<std::span<const std::uint8_t>> short_records = {
      std::span<const std::uint8_t>(picture).first(7),
      std::span<const std::uint8_t>(picture).first(3),
      std::span<const std::uint8_t>(),
  };
  for (auto record : short_records) {
    ScreenServices screen;
    screen.setGraphicsMode();
    try {
      screen.putPicture(0, 0, record, PutMode::Copy);
      ADD_FAILURE() << "no error for " << record.size() << " bytes";
    } catch (const FatalError& error) {
      // At (0, 0) the 5 x 2 picture fits the screen, so only the length checks can refuse it, and
      // they use a message other than the one for a bad place.
      EXPECT_STRNE(error.what(), "Illegal function call");
    }
    EXPECT_TRUE(pixelsOf(screen, 0).size() == 320u * 200u) << record.size();
  }
}

TEST(ScreenPictures, AnEmptyPictureDrawsNothing) {
  ScreenServices screen;
  screen.setGraphicsMode();
  const std::vector<std::uint8_t> empty = {0, 0, 0, 0};
  // With no width or height the right and bottom edges come out as 318 and 198, so even the last
  // pixel is an allowed place. Both loops then run zero times.
  screen.putPicture(319, 199, empty, PutMode::Xor);
  EXPECT_EQ(pixelsOf(screen, 0).size(), 320u * 200u);
}

}  // namespace
