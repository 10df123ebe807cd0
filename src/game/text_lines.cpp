// A line of text at a fixed place on the screen, and the way the game writes one.
#include "game/text_lines.h"

#include <string>

#include "platform/screen_services.h"

void printLineAt(ScreenServices& screen, int row, int column, std::string_view text) {
  screen.setTextPosition(row, column);
  screen.printText(text, true);
}

void blankRows(ScreenServices& screen, int first_row, int last_row, int column, int width) {
  const std::string blanks(static_cast<std::size_t>(width), ' ');
  for (int row = first_row; row <= last_row; ++row) printLineAt(screen, row, column, blanks);
}

void printLines(ScreenServices& screen, std::span<const TextLine> lines) {
  for (const TextLine& line : lines) printLineAt(screen, line);
}
