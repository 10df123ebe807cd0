// What the terminal shows of the screen in each picture mode: the cells, or the sixel picture,
// and where the terminal's own cursor stands.
#pragma once

#include <optional>

#include "platform/screen_services.h"
#include "platform/terminal/cell_encoders.h"
#include "platform/terminal/picture_mode.h"

struct TerminalPicture {
  // The whole terminal, the picture at its top left. In sixel mode on the graphics screen, the
  // cells stay blank under the picture, which `sixel_image` holds.
  CellGrid cells;
  std::optional<RgbImage> sixel_image;
  // The terminal's own cursor (column and row from 0), where the line entry edits in a mode of
  // real characters.
  std::optional<CellPosition> cursor;
};

// `block_cursor_shown`: the blink phase of the line entry's drawn block in the picture modes.
TerminalPicture composePicture(const ScreenServices& screen, const PictureLayout& layout,
                               const TerminalSize& size, bool block_cursor_shown);
