// Reading rigged winning numbers.
#include "platform/kit/program/winning_numbers.h"

#include <algorithm>

namespace {

// Turns written numbers into wheel indexes: 1 to 36 stand for themselves, while 0 and 00 take the
// two indexes after them. The list reader cuts at commas and passes each piece to the
// single-number reader; the first refusal drops what was gathered.
constexpr int kHighestPlainNumber = 36;
constexpr int kIndexOfZero = 37;
constexpr int kIndexOfDoubleZero = 38;
constexpr std::size_t kLongestNumberDigits = 2;

}  // namespace

std::optional<int> parseWinningNumber(std::string_view text) {
  if (text == "0") return kIndexOfZero;
  if (text == "00") return kIndexOfDoubleZero;
  // Both zeros have returned by now, so a leading 0 means a form such as "07". Two digits at most
  // keep the sum below within 99.
  if (text.empty() || text.size() > kLongestNumberDigits || text[0] == '0') return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  if (value < 1 || value > kHighestPlainNumber) return std::nullopt;
  return value;
}

std::vector<int> parseNumbersList(std::string_view list, std::string& error) {
  std::vector<int> numbers;
  error.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view item = list.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto number = parseWinningNumber(item);
    if (!number) {
      error = "bad winning number: '" + std::string(item) + "'";
      return {};
    }
    numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    // After a trailing comma, as in "17,", this equals the list's size, so the next item is empty
    // and refused.
    start = comma + 1;
  }
  return numbers;
}
