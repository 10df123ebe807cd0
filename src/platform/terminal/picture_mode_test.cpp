// The terminal's picture follows its size and its sixel support.
#include "platform/terminal/picture_mode.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureMode, ChosenBySizeAndSixelSupport) {
  const struct {
    TerminalSize size;
    bool sixel;
    PictureLayout layout;
  } cases[] = {
      {{320, 100, 0, 0}, false, {PictureMode::HalfBlocks, 0}},
      {{400, 120, 8, 16}, true, {PictureMode::HalfBlocks, 0}},  // exact without graphics
      {{319, 100, 0, 0}, false, {PictureMode::Sextants, 0}},
      {{320, 99, 0, 0}, false, {PictureMode::Sextants, 0}},
      {{160, 67, 0, 0}, false, {PictureMode::Sextants, 0}},
      {{160, 66, 0, 0}, false, {PictureMode::Compact, 0}},
      {{159, 67, 0, 0}, false, {PictureMode::Compact, 0}},
      {{80, 25, 0, 0}, false, {PictureMode::Compact, 0}},
      {{79, 25, 0, 0}, false, {PictureMode::TooSmall, 0}},
      {{80, 24, 0, 0}, false, {PictureMode::TooSmall, 0}},
      {{0, 0, 0, 0}, false, {PictureMode::TooSmall, 0}},
      // Sixel: 80 x 25 cells of 8 x 16 are 640 x 400 pixels, twice the screen.
      {{80, 25, 8, 16}, true, {PictureMode::Sixel, 2}},
      {{80, 25, 8, 16}, false, {PictureMode::Compact, 0}},
      // 100 x 30 of 9 x 18: 900 x 540, the height allows 2.7: scale 2.
      {{100, 30, 9, 18}, true, {PictureMode::Sixel, 2}},
      // Sixel wins over the sextants' mosaic when it can draw the picture exactly.
      {{160, 67, 10, 20}, true, {PictureMode::Sixel, 5}},
      // Cells too small in pixels for even scale 1, or a cell size the terminal did not tell.
      {{80, 25, 3, 6}, true, {PictureMode::Compact, 0}},
      {{160, 67, 0, 0}, true, {PictureMode::Sextants, 0}},
      {{79, 25, 8, 16}, true, {PictureMode::TooSmall, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(choosePictureLayout(c.size, {c.sixel}), c.layout)
        << c.size.columns << " x " << c.size.rows << " cells of " << c.size.cell_width_px << " x "
        << c.size.cell_height_px << (c.sixel ? " with sixel" : "");
}

TEST(PictureMode, TooSmallMessageFitsItsLine) {
  const struct {
    int columns;
    const char* message;
  } cases[] = {
      {79, "Quorva Roulette needs a terminal of at least 80 x 25 (this one is 79 x 20)"},
      {70, "Quorva Roulette needs at least 80 x 25 (this is 70 x 20)"},
      {40, "Needs 80 x 25, is 40 x 20"},
      {10, "80 x 25"},
      {3, "80 x 25"},  // cut by the terminal: nothing shorter says it
  };
  for (const auto& c : cases) EXPECT_EQ(tooSmallMessage({c.columns, 20, 0, 0}), c.message);
}

}  // namespace
