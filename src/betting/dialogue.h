// The moves of every dialogue in the message box: texts at positions, clearing, a Y/N answer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/text_lines.h"
#include "table/table_layout.h"

// The message box's rows, as every dialogue clears and writes them.
using table_layout::kMessageBoxFirstRow;
using table_layout::kMessageBoxLastRow;

// A text of the dialogue and the text position it is written at.
using TextAt = TextLine;

// A text position where a line entry or a number field starts.
struct CellAt {
  int row = 0;
  int column = 0;
};

// Sets the text position and prints the text, ending the line.
void writeAt(Game& game, const TextAt& at);
void writeAll(Game& game, std::span<const TextAt> texts);

// Line entry with its prompt at `at`, kept to the message box: the line ends at the box's right
// edge, and "Redo from start" fills the row below across the box.
std::string readLineAt(Game& game, const CellAt& at);

// Blanks the whole message box.
void clearWholeMessageBox(Game& game);

// Polls the keyboard until Y, y, N or n comes, dropping every other key; true for yes.
bool askYesNo(Game& game);
