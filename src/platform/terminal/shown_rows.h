// Which of the screen's text rows the terminal shows when one must be left out to fit: one that
// holds nothing, else one without text.
#pragma once

#include <span>
#include <vector>

enum class RowContent { Empty, Drawn, Text };

struct ShownRows {
  std::vector<int> rows;          // from 0, top to bottom
  bool content_left_out = false;  // a row that held something had to go
};

// `count` of the rows, leaving out the lowest that hold nothing first, then the lowest that hold
// only drawing, then the lowest of the rest.
ShownRows chooseShownRows(std::span<const RowContent> content, int count);
