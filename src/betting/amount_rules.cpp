// The checks of a typed bet amount.
#include "betting/amount_rules.h"

#include <cmath>

#include "betting/payouts.h"

double roundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction > 0.5) return lower + 1.0;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

bool sortsBeforeZero(std::string_view text) {
  // On character codes, as unsigned bytes; a text that "0" begins is never before it.
  if (text.empty()) return true;
  return static_cast<unsigned char>(text.front()) < static_cast<unsigned char>('0');
}

bool withinHouseLimit(Amount money, Amount total_bet) {
  if (money > kHouseLimit || total_bet < 0) return false;
  // money + (multiplier - 1) * total_bet <= limit, written so that nothing can overflow.
  const Amount net_gain_multiplier = kInsideMultiplier - 1;
  return total_bet <= (kHouseLimit - money) / net_gain_multiplier;
}

AmountCheck checkAmount(std::string_view text, double value, Amount money, Amount total_bet) {
  // The value is compared as a double before any conversion, so it is never out of range when
  // converted; written as "not within" so that a value that is not a number is refused too. A text
  // that passes the first test cannot be worth less than 0, the lower bound only guards the cast.
  const bool within_bankroll = value >= 0.0 && value <= static_cast<double>(money);
  if (sortsBeforeZero(text) || !within_bankroll) return {};
  const Amount amount = static_cast<Amount>(roundHalfEven(value));
  if (amount == 0 && total_bet == 0) return {AmountVerdict::NothingStaked, amount};
  const Amount new_total = total_bet + amount;
  if (new_total > money || !withinHouseLimit(money, new_total)) {
    return {AmountVerdict::TooMuch, amount};
  }
  return {AmountVerdict::Accepted, amount};
}
