// A line of text at a fixed place on the screen, and the way the game writes one.
#pragma once

#include <span>
#include <string_view>

class ScreenServices;

struct TextLine {
  int row = 0;
  int column = 0;
  std::string_view text;
};

// Moves to (row, column) and writes the text with a line end, as every fixed text of the game is.
void printLineAt(ScreenServices& screen, int row, int column, std::string_view text);
inline void printLineAt(ScreenServices& screen, const TextLine& line) {
  printLineAt(screen, line.row, line.column, line.text);
}

// Blanks `width` cells from `column` on each row from `first_row` to `last_row`, as the game
// erases: each blank replaces its whole cell.
void blankRows(ScreenServices& screen, int first_row, int last_row, int column, int width);

// Writes each line at its place, in order.
void printLines(ScreenServices& screen, std::span<const TextLine> lines);
