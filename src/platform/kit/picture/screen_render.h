// The screen as the player sees it, as a palette image, and the text grid read back from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/screen_colors.h"
#include "platform/screen_services.h"

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height palette indexes, row by row
  std::vector<Rgb> palette;
};

// Graphics mode: 320 x 200, index = colour number 0..3, palette = the four colours of the scheme.
// Text mode: 640 x 200 (80 cells of 8 x 8), index = text colour 0..15; blinking characters are
// drawn only when `blink_visible`. The line cursor is not drawn here.
IndexedImage renderScreen(const ScreenServices& screen, bool blink_visible = true);

// The character that the 8 x 8 cell at `column` and `row` (from 0) of a picture of colour numbers,
// `width_px` wide, shows: the glyph it is exactly, in colour 3 on colour 0 (all colour 0: a
// blank); none for any other cell.
std::optional<char> graphicsCellCharacter(std::span<const std::uint8_t> pixels, int width_px,
                                          int column, int row);

// 25 lines of 40 (graphics) or 80 (text) characters joined by '\n', with a final '\n'. Graphics:
// a cell that is exactly a glyph in colour 3 on colour 0 gives that character, a cell all of
// colour 0 a blank, any other cell '#'. Text mode: the characters of the cells.
std::string readTextGrid(const ScreenServices& screen);

// The colour of the line entry's block cursor: the colour the game's typing has on this screen.
Rgb lineCursorColor(const ScreenServices& screen);

// Whether anything on the screen blinks: the line entry's cursor, or blinking text-mode colours.
bool screenBlinks(const ScreenServices& screen);
// Whether any text-mode character has a blinking colour.
bool textBlinks(const ScreenServices& screen);
