// Reading a text grid back by rows and cells: the screen's text as readTextGrid and the
// roulette-script snapshots give it, lines joined by '\n', rows and columns counted from 1.
#pragma once

#include <string>
#include <string_view>

namespace text_grid {

// Row `row_number`, without its '\n'; empty past the last row.
inline std::string row(std::string_view grid, int row_number) {
  std::size_t start = 0;
  for (int r = 1; r < row_number; ++r) {
    start = grid.find('\n', start);
    if (start == std::string_view::npos) return {};
    ++start;
  }
  if (start >= grid.size()) return {};
  const std::size_t end = grid.find('\n', start);
  return std::string(grid.substr(start, end == std::string_view::npos ? end : end - start));
}

// Columns `first`..`last` of row `row_number`, cut short where the row ends.
inline std::string cells(std::string_view grid, int row_number, int first, int last) {
  const std::string line = row(grid, row_number);
  if (first < 1 || static_cast<int>(line.size()) < first) return {};
  return line.substr(static_cast<std::size_t>(first - 1),
                     static_cast<std::size_t>(last - first + 1));
}

}  // namespace text_grid
