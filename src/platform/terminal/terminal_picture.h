// What the terminal shows of the screen in each picture mode: the cells, or the sixel picture,
// where they go in the terminal, and where the terminal's own cursor stands.
#pragma once

#include <optional>

#include "platform/screen_services.h"
#include "platform/terminal/cell_encoders.h"
#include "platform/terminal/picture_mode.h"

struct TerminalPicture {
  // The cells of the canvas (the terminal up to the largest picture, centred in it), the picture
  // centred among them. In sixel mode on the graphics screen, the cells stay blank under the
  // picture, which `sixel_image` holds, its top left at `sixel_cell`.
  CellArea canvas;
  CellGrid cells;
  std::optional<RgbImage> sixel_image;
  CellPosition sixel_cell{0, 0};
  // The terminal's own cursor (column and row from 0 in the terminal), where the line entry
  // edits in a mode of real characters.
  std::optional<CellPosition> cursor;
  // A row that held something was left out for want of room.
  bool content_left_out = false;
};

// `block_cursor_shown`: the blink phase of the line entry's drawn block in the picture modes.
TerminalPicture composePicture(const ScreenServices& screen, const PictureLayout& layout,
                               const TerminalSize& size, bool block_cursor_shown,
                               GlyphSet glyphs = GlyphSet::Unicode);
