// A line of text at a fixed place on the screen, and the way the game writes one.
#include "game/text_lines.h"

#include "platform/screen_services.h"

void printLineAt(ScreenServices& screen, int row, int column, std::string_view text) {
  screen.setTextPosition(row, column);
  screen.printText(text, true);
}

void printLines(ScreenServices& screen, std::span<const TextLine> lines) {
  for (const TextLine& line : lines) printLineAt(screen, line);
}
