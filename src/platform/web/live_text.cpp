// Reading the words of the message area back from the screen.
#include "platform/web/live_text.h"

#include <sstream>

#include "platform/kit/picture/screen_render.h"
#include "table/table_layout.h"

namespace {

// The text rows under the wheel: the opening's wide text area, which holds the message box.
constexpr int kFirstRow = table_layout::kWideAreaFirstRow;
constexpr int kLastRow = table_layout::kWideAreaLastRow;
constexpr int kFirstColumn = table_layout::kWideAreaColumn;
constexpr int kLastColumn = table_layout::kWideAreaLastColumn;
constexpr char kDrawing = '#';  // what the text grid reads for a cell that is no character

// Trims a line and collapses its runs of blanks into one.
std::string tidy(const std::string& line) {
  std::string out;
  bool blank = false;
  for (char c : line) {
    if (c == ' ' || c == kDrawing) {
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::string liveText(const ScreenServices& screen) {
  const bool graphics = screen.mode() == ScreenMode::Graphics;
  std::istringstream grid(readTextGrid(screen));
  std::string line;
  std::string text;
  for (int row = 1; std::getline(grid, line); ++row) {
    if (graphics) {
      if (row < kFirstRow || row > kLastRow) continue;
      line = line.substr(kFirstColumn - 1, kLastColumn - kFirstColumn + 1);
    }
    const std::string words = tidy(line);
    if (words.empty()) continue;
    if (!text.empty()) text.push_back('\n');
    text += words;
  }
  return text;
}
