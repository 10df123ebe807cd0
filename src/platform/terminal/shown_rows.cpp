// Leaving rows out of the terminal's picture.
#include "platform/terminal/shown_rows.h"

#include <algorithm>

// Strikes rows from a full set in passes by kind, each from the bottom up, until `count` are left,
// then lists the survivors top down. With 25 rows, count 24 and rows 3 and 20 empty, row 20 goes.
ShownRows chooseShownRows(std::span<const RowContent> content, int count) {
  ShownRows shown;
  std::vector<bool> kept(content.size(), true);
  // Zero or less when `count` covers every row: the passes then strike nothing.
  auto left_over = static_cast<int>(content.size()) - std::max(count, 0);
  for (const RowContent kind : {RowContent::Empty, RowContent::Drawn, RowContent::Text})
    for (auto row = static_cast<int>(content.size()) - 1; row >= 0 && left_over > 0; --row)
      if (kept[static_cast<std::size_t>(row)] && content[static_cast<std::size_t>(row)] == kind) {
        kept[static_cast<std::size_t>(row)] = false;
        --left_over;
        shown.content_left_out = shown.content_left_out || kind != RowContent::Empty;
      }
  for (std::size_t row = 0; row < kept.size(); ++row)
    if (kept[row]) shown.rows.push_back(static_cast<int>(row));
  return shown;
}
