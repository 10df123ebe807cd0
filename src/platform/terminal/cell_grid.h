// The terminal's character cells as the host wants them shown: a character with its colours.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/screen_colors.h"

struct TermCell {
  char32_t ch = U' ';
  Rgb foreground{};
  Rgb background{};
  bool blink = false;
  // Outside the picture: the terminal's own colours, whatever they are.
  bool default_colors = false;
  friend bool operator==(const TermCell&, const TermCell&) = default;
};

struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<TermCell> cells;  // row by row

  CellGrid() = default;
  CellGrid(int columns_count, int rows_count, const TermCell& fill = {})
      : columns(std::max(columns_count, 0)),
        rows(std::max(rows_count, 0)),
        cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

  // Column and row from 0.
  TermCell& at(int column, int row) { return cells[index(column, row)]; }
  const TermCell& at(int column, int row) const { return cells[index(column, row)]; }

  friend bool operator==(const CellGrid&, const CellGrid&) = default;

 private:
  std::size_t index(int column, int row) const {
    // In size_t: the product of two ints may not fit one.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(column);
  }
};

// Copies `part` into `into` with its top-left cell at (column, row); what falls outside is cut.
inline void pasteCells(CellGrid& into, const CellGrid& part, int column, int row) {
  for (int y = 0; y < part.rows && row + y < into.rows; ++y)
    for (int x = 0; x < part.columns && column + x < into.columns; ++x)
      into.at(column + x, row + y) = part.at(x, y);
}
