// The terminal's picture follows its size, its sixel support and the mode asked for.
#include "platform/terminal/picture_mode.h"

#include <gtest/gtest.h>

namespace {

using enum PictureMode;

TEST(PictureMode, ChosenBySizeAndSixelSupport) {
  const struct {
    TerminalSize size;
    bool sixel;
    PictureLayout layout;
  } cases[] = {
      {{320, 100, 0, 0}, false, {HalfBlocks, 0, 25, 320, 100}},
      {{320, 96, 0, 0}, false, {HalfBlocks, 0, 24, 320, 96}},  // the empty row left out
      {{320, 99, 0, 0}, false, {HalfBlocks, 0, 24, 320, 96}},
      {{400, 120, 8, 16}, true, {HalfBlocks, 0, 25, 320, 100}},  // exact without graphics
      // Between: quadrants as large as fits, 80 columns to 25 rows (24 where that is larger).
      {{319, 100, 0, 0}, false, {Quadrants, 0, 25, 319, 99}},
      {{320, 95, 0, 0}, false, {Quadrants, 0, 24, 316, 94}},
      {{160, 67, 0, 0}, false, {Quadrants, 0, 25, 160, 50}},
      {{200, 58, 0, 0}, false, {Quadrants, 0, 24, 193, 57}},  // a maximised window
      {{120, 30, 0, 0}, false, {Quadrants, 0, 24, 100, 30}},
      {{81, 25, 0, 0}, false, {Quadrants, 0, 24, 81, 24}},
      {{82, 26, 0, 0}, false, {Quadrants, 0, 25, 82, 25}},
      {{80, 25, 0, 0}, false, {Compact, 0, 25, 80, 25}},
      {{80, 24, 0, 0}, false, {Compact, 0, 24, 80, 24}},
      {{79, 25, 0, 0}, false, {TooSmall, 0, 24, 80, 24}},
      {{80, 23, 0, 0}, false, {TooSmall, 0, 24, 80, 24}},
      {{0, 0, 0, 0}, false, {TooSmall, 0, 24, 80, 24}},
      // Sixel: 80 x 25 cells of 8 x 16 are 640 x 400 pixels, twice the screen.
      {{80, 25, 8, 16}, true, {Sixel, 2, 25, 80, 25}},
      {{80, 25, 8, 16}, false, {Compact, 0, 25, 80, 25}},
      // 80 x 24 of 8 x 16: 640 x 384, twice the 24 rows that hold something.
      {{80, 24, 8, 16}, true, {Sixel, 2, 24, 80, 24}},
      // 100 x 30 of 9 x 18: 900 x 540, the height allows 2.7: scale 2.
      {{100, 30, 9, 18}, true, {Sixel, 2, 25, 72, 23}},
      // Sixel wins over the mosaic when it can draw the picture exactly.
      {{160, 67, 10, 20}, true, {Sixel, 5, 25, 160, 50}},
      // Cells too small in pixels for even scale 1, or a cell size the terminal did not tell.
      {{80, 25, 4, 6}, true, {Compact, 0, 25, 80, 25}},
      {{160, 67, 0, 0}, true, {Quadrants, 0, 25, 160, 50}},
      {{79, 25, 8, 16}, true, {TooSmall, 0, 24, 80, 24}},
      // The scale is capped: a picture no wider than 3840 pixels.
      {{300, 90, 256, 512}, true, {Sixel, 12, 25, 15, 5}},
      // Huge terminals: the largest pictures, no overflow anywhere.
      {{65535, 65535, 0, 0}, false, {HalfBlocks, 0, 25, 320, 100}},
      {{65535, 90, 0, 0}, false, {Quadrants, 0, 24, 300, 90}},
      {{65535, 65535, 256, 512}, true, {HalfBlocks, 0, 25, 320, 100}},
      {{300, 65535, 256, 512}, true, {Sixel, 12, 25, 15, 5}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(choosePictureLayout(c.size, {c.sixel}), c.layout)
        << c.size.columns << " x " << c.size.rows << " cells of " << c.size.cell_width_px << " x "
        << c.size.cell_height_px << (c.sixel ? " with sixel" : "");
}

TEST(PictureMode, ForcedModesWhereTheyFit) {
  using P = PictureRequest;
  const struct {
    TerminalSize size;
    PictureRequest request;
    PictureLayout layout;
  } cases[] = {
      {{160, 67, 0, 0}, P::Sextants, {Sextants, 0, 25, 160, 67}},
      {{160, 64, 0, 0}, P::Sextants, {Sextants, 0, 24, 160, 64}},
      {{159, 80, 0, 0}, P::Sextants, {TooSmall, 0, 24, 160, 64}},
      {{400, 120, 0, 0}, P::Sextants, {Sextants, 0, 25, 160, 67}},
      {{320, 100, 0, 0}, P::Compact, {Compact, 0, 25, 80, 25}},
      {{300, 95, 0, 0}, P::HalfBlocks, {TooSmall, 0, 24, 320, 96}},
      {{320, 100, 0, 0}, P::Quadrants, {Quadrants, 0, 25, 320, 100}},
      {{80, 24, 0, 0}, P::Quadrants, {Quadrants, 0, 24, 80, 24}},
      {{320, 100, 8, 16}, P::Sixel, {Sixel, 8, 25, 320, 100}},      // without the attribute
      {{320, 100, 0, 0}, P::Sixel, {HalfBlocks, 0, 25, 320, 100}},  // no cell size: by size
      {{80, 25, 0, 0}, P::Automatic, {Compact, 0, 25, 80, 25}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(choosePictureLayout(c.size, {}, c.request), c.layout)
        << c.size.columns << " x " << c.size.rows << " asked " << static_cast<int>(c.request);
}

TEST(PictureMode, CellSizesAScreenCannotHaveAreUnknown) {
  const struct {
    int columns, rows, width_px, height_px;
    TerminalSize size;
  } cases[] = {
      {80, 25, 640, 400, {80, 25, 8, 16}},
      {80, 25, 0, 0, {80, 25, 0, 0}},
      {80, 25, 640, 0, {80, 25, 0, 0}},
      {80, 25, 80 * 1000, 25 * 1000, {80, 25, 0, 0}},  // a forged 1000 x 1000 cell
      {80, 25, 65535, 65535, {80, 25, 819, 0}},        // fits no screen
      {1, 1, 256, 512, {1, 1, 256, 512}},
      {1, 1, 257, 512, {1, 1, 0, 0}},
      {80, 25, 80 * 3, 25 * 5, {80, 25, 0, 0}},  // smaller than the smallest font
      {80, 25, 80 * 4, 25 * 6, {80, 25, 4, 6}},
      {0, 0, 640, 400, {0, 0, 0, 0}},
      {65535, 65535, 65535, 65535, {65535, 65535, 0, 0}},  // cells under a pixel
  };
  for (const auto& c : cases) {
    TerminalSize want = c.size;
    if (want.cell_height_px == 0) want.cell_width_px = 0;
    EXPECT_EQ(terminalSizeOf(c.columns, c.rows, c.width_px, c.height_px), want)
        << c.columns << " x " << c.rows << " of " << c.width_px << " x " << c.height_px;
  }
  // A cell size answered to the query: taken when the window size told none and it is plausible.
  EXPECT_EQ(withCellSize({80, 25, 0, 0}, 9, 18), (TerminalSize{80, 25, 9, 18}));
  EXPECT_EQ(withCellSize({80, 25, 8, 16}, 9, 18), (TerminalSize{80, 25, 8, 16}));
  EXPECT_EQ(withCellSize({80, 25, 0, 0}, 1000, 1000), (TerminalSize{80, 25, 0, 0}));
  EXPECT_EQ(withCellSize({80, 25, 0, 0}, 65535, 65535), (TerminalSize{80, 25, 0, 0}));
  EXPECT_EQ(withCellSize({80, 25, 0, 0}, -8, 16), (TerminalSize{80, 25, 0, 0}));
}

TEST(PictureMode, CanvasCentredUpToTheLargestPicture) {
  const PictureLayout shown{HalfBlocks, 0, 25, 320, 100};
  const PictureLayout small{TooSmall, 0, 24, 80, 24};
  EXPECT_EQ(canvasOf({80, 24, 0, 0}, shown), (CellArea{0, 0, 80, 24}));
  EXPECT_EQ(canvasOf({400, 121, 0, 0}, shown), (CellArea{40, 10, 320, 100}));
  EXPECT_EQ(canvasOf({65535, 65535, 0, 0}, shown), (CellArea{32607, 32717, 320, 100}));
  EXPECT_EQ(canvasOf({79, 65535, 0, 0}, small), (CellArea{0, 0, 79, 100}));
}

TEST(PictureMode, TooSmallMessageSaysWhatHelpsInTheLinesItHas) {
  const PictureLayout layout{TooSmall, 0, 24, 80, 24};
  const struct {
    int columns, rows;
    std::vector<std::string> lines;
  } cases[] = {
      {79,
       24,
       {"Quorva Roulette needs a terminal of at least 80 x 24 (this one is 79 x 24): a",
        "larger window or a smaller font will do. Ctrl+C ends the game."}},
      {40,
       20,
       {"Quorva Roulette needs a terminal of at", "least 80 x 24 (this one is 40 x 20): a",
        "larger window or a smaller font will do.", "Ctrl+C ends the game."}},
      {79, 1, {"Needs 80 x 24, is 79 x 1. Larger window or smaller font. Ctrl+C ends."}},
      {30, 2, {"Needs 80 x 24. Ctrl+C ends."}},
      {5, 3, {"80 x 24"}},  // cut by the terminal: nothing shorter says it
  };
  for (const auto& c : cases)
    EXPECT_EQ(tooSmallMessage({c.columns, c.rows, 0, 0}, layout), c.lines) << c.columns;
}

}  // namespace
