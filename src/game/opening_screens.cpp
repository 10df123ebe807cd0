// Opening screens: welcome, instructions, the colour scheme and the music choice.
#include <string>

#include "game/answer_keys.h"
#include "game/color_cycle.h"
#include "game/game.h"
#include "game/instruction_pages.h"
#include "game/text_lines.h"

namespace {

// Takes the player from the welcome text through the optional instruction pages to the colour and
// music choices. Each screen writes fixed lines into the wide text area, waits for a key and
// blanks the rows it used, so the next one starts on empty cells. The choosers leave their answers
// in the shared GameState, and startGame reads them once both have returned.
constexpr int kPromptRow = 23;
constexpr int kPromptColumn = 3;
// As long as the prompt, 32 cells, so writing it at the same place erases every letter.
const std::string kPromptBlanks(kAnyKeyPromptText.size(), ' ');

constexpr int kGoodLuckColumn = 15;
constexpr int kGoodLuckRow = 16;
constexpr int kSweepFirstRow = 17;
constexpr int kSweepLastRow = 22;
constexpr int kGoodLuckPauseCounts = 50;

constexpr TextLine kWelcomeLines[] = {
    {14, 10, kWelcomeText},
    {17, 14, kInstructionsQuestion},
    {18, 17, kYesNoText},
};

constexpr TextLine kColorSchemeLines[] = {
    {16, 4, "Choose Color Combination Please"},
    {17, 7, "Hit the Letter In Brackets"},
    {19, 7, "(N)ext Combination"},
    {20, 7, "(A)ccept This Combinations"},
};

constexpr TextLine kMusicLines[] = {
    {16, 10, "(M)usic or (N)o music"},
    {18, 10, "Hit M or N only please"},
};

void showInstructionPage(Game& game, std::span<const PageLine> page) {
  for (const PageLine& line : page) {
    // A line with empty text and this flag only erases: page 4 uses two of them to remove the last
    // two lines of page 3.
    if (line.blank_row_first) clearWideArea(game, line.row, line.row);
    if (!line.text.empty()) printLineAt(game.screen, line.row, line.column, line.text);
  }
  anyKeyPrompt(game);
}

// "Good Luck" for a moment, then "Good Luck!" moving down a row at a time, erased behind it.
void goodLuckSweep(Game& game) {
  printLineAt(game.screen, kGoodLuckRow, kGoodLuckColumn, kGoodLuckText);
  game.system.pause(kGoodLuckPauseCounts);
  clearWideArea(game, kGoodLuckRow, kGoodLuckRow);
  for (int row = kSweepFirstRow; row <= kSweepLastRow; ++row) {
    printLineAt(game.screen, row, kGoodLuckColumn, kGoodLuckSweepText);
    // The old row is blanked after the new one is written, so the text never vanishes between
    // steps. The first pass blanks row 16, which is already empty.
    clearWideArea(game, row - 1, row - 1);
    game.system.pause(kGoodLuckPauseCounts);
  }
  clearWideArea(game, kSweepLastRow, kSweepLastRow);
}

}  // namespace

void showWelcome(Game& game) {
  clearWideArea(game, 14, 23);
  printLines(game.screen, kWelcomeLines);
  if (waitForLetter(game.system, "YN") == 'Y') {
    // Starts at row 15 so that the welcome line on row 14 stays above the pages.
    clearWideArea(game, 15, 23);
    for (std::size_t page = 0; page < kInstructionPageCount; ++page)
      showInstructionPage(game, instructionPage(page));
  }
  clearWideArea(game, 15, 23);
  goodLuckSweep(game);
}

// The prompt is written and erased on every poll, so that it flickers while the game waits.
void anyKeyPrompt(Game& game) {
  printLineAt(game.screen, kPromptRow, kPromptColumn, kAnyKeyPromptText);
  for (;;) {
    const Key key = game.system.pollKey();
    printLineAt(game.screen, kPromptRow, kPromptColumn, kAnyKeyPromptText);
    printLineAt(game.screen, kPromptRow, kPromptColumn, kPromptBlanks);
    // Tested only after the erase, so a key that was already waiting still leaves the row blank on
    // return.
    if (!key.empty()) return;
  }
}

void chooseColorScheme(Game& game) {
  GameState& state = game.state;
  printLines(game.screen, kColorSchemeLines);
  // Each N moves one scheme on and shows it at once; A keeps the one in force, so accepting needs
  // no further store.
  while (waitForLetter(game.system, "AN") == 'N') {
    const ColorScheme next = nextColorScheme({state.background, state.palette});
    state.background = next.background;
    state.palette = next.palette;
    game.screen.setColorScheme(state.background, state.palette);
  }
  clearWideArea(game, 15, 20);
}

void chooseMusic(Game& game) {
  printLines(game.screen, kMusicLines);
  // Stored as Y or N, not as the letter typed, because the round cycle compares it with "Y".
  game.state.musicChoice = waitForLetter(game.system, "MN") == 'M' ? "Y" : "N";
  clearWideArea(game, 16, 18);
}
