// Where a bet goes.
#include "betting/bet_choice.h"

#include <array>

#include "betting/amount_rules.h"
#include "betting/number_traits.h"

namespace {

// Classifies a typed entry by its spelling first (empty, an outside-bet code, either zero) and
// falls back on its numeric value only when no spelling matches.
struct OutsideCode {
  const char* upper = "";
  const char* lower = "";
  OutsideBet bet = OutsideBet::Black;
};

constexpr std::array<OutsideCode, kOutsideCount> kOutsideCodes = {{
    {"B", "b", OutsideBet::Black},
    {"R", "r", OutsideBet::Red},
    {"O", "o", OutsideBet::Odd},
    {"E", "e", OutsideBet::Even},
    {"F", "f", OutsideBet::First12},
    {"S", "s", OutsideBet::Second12},
    {"T", "t", OutsideBet::Third12},
    {"C1", "c1", OutsideBet::Column1},
    {"C2", "c2", OutsideBet::Column2},
    {"C3", "c3", OutsideBet::Column3},
}};

}  // namespace

std::optional<OutsideBet> outsideBetForCode(std::string_view text) {
  for (const OutsideCode& code : kOutsideCodes) {
    // The whole text must match, so "C1" is a code while "C" and "C1 " are not.
    if (text == code.upper || text == code.lower) return code.bet;
  }
  return std::nullopt;
}

NumberChoice classifyNumberEntry(std::string_view text, double value) {
  if (text.empty()) return {NumberChoiceKind::Outside};
  if (const auto bet = outsideBetForCode(text)) {
    return {NumberChoiceKind::OutsideBet, 0, *bet};
  }
  // Spelling alone tells the two zeros apart, as both are worth 0; "000" with value 0 is refused
  // below.
  if (text == "0") return {NumberChoiceKind::Number, kNumberZero};
  if (text == "00") return {NumberChoiceKind::Number, kNumberDoubleZero};
  // Compared as a double first, so that the conversion below is always in range.
  if (!(value > 0.0 && value < static_cast<double>(kNumberZero))) return {};
  const int number = static_cast<int>(roundHalfEven(value));
  // Rounding can leave the range: 0.5 becomes 0, and a value just under kNumberZero would turn
  // into a bet on "0".
  if (number < 1 || number > kHighestNumber) return {};
  return {NumberChoiceKind::Number, number};
}
