// The welcome texts and the four instruction pages of the opening, as written on the screen.
#pragma once

#include <array>
#include <span>
#include <string_view>

// One step of an instruction page: optionally blank the row of the wide text area, then write
// the text at (row, column) unless it is empty.
struct PageLine {
  int row = 0;
  int column = 0;
  bool blank_row_first = false;
  std::string_view text;
};

inline constexpr std::size_t kInstructionPageCount = 4;
// Lines of the later pages are padded to the width of the wide text area, so that each covers
// whatever the page before left on its row.
inline constexpr std::size_t kPaddedLineLength = 35;

std::span<const PageLine> instructionPage(std::size_t page_index);

inline constexpr std::string_view kWelcomeText = "Welcome to the Casino";
inline constexpr std::string_view kInstructionsQuestion = "Instructions";
inline constexpr std::string_view kYesNoText = "(Y/N)";
inline constexpr std::string_view kAnyKeyPromptText = "    Hit The Ever Popular Any Key";
inline constexpr std::string_view kGoodLuckText = "Good Luck";
inline constexpr std::string_view kGoodLuckSweepText = "Good Luck!";
