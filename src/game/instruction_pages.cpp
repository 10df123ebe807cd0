// The welcome texts and the four instruction pages of the opening, as written on the screen.
#include "game/instruction_pages.h"

namespace {

constexpr PageLine kPage1[] = {
    {16, 6, false, "You will start with $200.00"},
    {17, 3, false, "For each spin of the wheel, you may"},
    {18, 3, false, "make as many bets as you want with"},
    {19, 3, false, "one limitation. You may bet only as"},
    {20, 3, false, "much as you still possess."},
};

constexpr PageLine kPage2[] = {
    {16, 3, true, "For each bet, first you'll be asked"},
    {17, 3, true, "for the amount you want to bet. You"},
    {18, 3, true, "will then be asked the number you  "},
    {19, 3, true, "want to bet on. To bet on Odd/Even "},
    {20, 3, true, "or any Outside bet, just hit       "},
    {21, 3, true, "<ENTER> past the second prompt.    "},
};

constexpr PageLine kPage3[] = {
    {16, 3, true, "After any win, you will be asked if"},
    {17, 3, true, "you want to `LET IT RIDE?'.        "},
    {18, 3, true, "If you answer yes, any bet which   "},
    {19, 3, true, "was a winner will be repeated. All "},
    {20, 3, true, "losing bets will have been wiped   "},
    {21, 3, true, "from the board.                    "},
};

// The first two lines are as wide as the area and cover the old ones without a blanking.
constexpr PageLine kPage4[] = {
    {16, 3, false, "You may quit the game by answering "},
    {17, 3, false, "(N) to any Play Again question.    "},
    {18, 3, true, "If you go broke, you will be given "},
    {19, 3, true, "another $200.00 if you play again. "},
    {20, 3, true, ""},
    {21, 3, true, ""},
};

constexpr std::array<std::span<const PageLine>, kInstructionPageCount> kPages = {
    std::span<const PageLine>(kPage1), std::span<const PageLine>(kPage2),
    std::span<const PageLine>(kPage3), std::span<const PageLine>(kPage4)};

}  // namespace

std::span<const PageLine> instructionPage(std::size_t page_index) {
  return kPages.at(page_index);
}
