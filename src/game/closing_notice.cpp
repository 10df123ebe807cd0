// The closing notice on the 80-column text screen: its lines, where they stand, their colours.
#include "game/closing_notice.h"

namespace {

using namespace text_color;

constexpr NoticeLine kNotice[] = {
    {2, 8, kBlue, "Thanks for using 'Quorva Roulette'"},
    {4, 8, kCyan, "Quorva Roulette is a game of chance for one player at the keyboard."},
    {5, 8, {}, "It is played with play money only: nothing is won or lost for real,"},
    {6, 8, {}, "and nothing is kept from one game to the next."},
    {7, 8, {}, "The wheel has 38 pockets, 1 to 36 and then 0 and 00. Every bet pays"},
    {8, 8, {}, "as if there were only the 36 numbers, so the zero and the double"},
    {9, 8, {}, "zero give the house its edge: 2 dollars of every 38 staked, 5.26 %,"},
    {10, 8, {}, "whatever is bet and however it is spread over the table."},
    {11, 8, {}, "Every number comes up with the same chance; no system beats that."},
    {12, 8, {}, "If something looks wrong, a figure, a tune or a key that is ignored,"},
    {13, 8, {}, "please note the keys you pressed and what you saw, and report it as"},
    {14, 8, {}, "the project's README file explains:"},
    {16, 23, kBlinkingGreen, "README.md"},
    {17, 23, {}, "at the top of the Quorva Roulette sources,"},
    {18, 23, {}, "beside the build and test commands"},
    // One column further left, so that the text inside the parenthesis lines up with the rest.
    {19, 22, {}, "(the game itself keeps and sends nothing)"},
    {22, 5, kRed, "Play for fun: the wheel has no memory, and the house edge never sleeps."},
    {23, 28, kCyan, "You Know Which Key to Hit"},
};

}  // namespace

std::span<const NoticeLine> closingNotice() {
  return kNotice;
}
