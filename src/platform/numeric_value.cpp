// The number reader: one pass over the text, skipping the blanks it ignores.
#include "platform/numeric_value.h"

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr int kHexBase = 16;
constexpr int kOctalBase = 8;
// Exponents past this already overflow or underflow any double; capping keeps the count small.
constexpr int kExponentCap = 100'000;
constexpr int kDecimalBase = 10;

bool ignored(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Hands out the characters of the text that count, one at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { skip(); }
  bool atEnd() const { return index_ >= text_.size(); }
  // The next counting character, or '\0' at the end.
  char peek() const { return atEnd() ? '\0' : text_[index_]; }
  void advance() {
    ++index_;
    skip();
  }

 private:
  void skip() {
    while (index_ < text_.size() && ignored(text_[index_])) ++index_;
  }
  std::string_view text_;
  std::size_t index_ = 0;
};

int digitValue(char c, int base) {
  int value = -1;
  if (isDigit(c)) {
    value = c - '0';
  } else if (upper(c) >= 'A' && upper(c) <= 'F') {
    value = upper(c) - 'A' + kDecimalBase;
  }
  return value < base ? value : -1;
}

// After the ampersand: H and hex digits or O and octal digits; anything else gives 0.
double radixValue(Reader& reader) {
  int base = 0;
  if (upper(reader.peek()) == 'H') base = kHexBase;
  if (upper(reader.peek()) == 'O') base = kOctalBase;
  if (base == 0) return 0;
  reader.advance();
  double value = 0;
  for (int digit = digitValue(reader.peek(), base); digit >= 0;
       digit = digitValue(reader.peek(), base)) {
    value = value * base + digit;
    reader.advance();
  }
  // Enough digits overflow even a double; saturate like the decimal form.
  return value <= std::numeric_limits<double>::max() ? value : std::numeric_limits<double>::max();
}

double decimalValue(Reader& reader) {
  std::string number;
  bool negative = false;
  if (reader.peek() == '+' || reader.peek() == '-') {
    negative = reader.peek() == '-';
    reader.advance();
  }
  // The decimal order of the first significant digit, to tell overflow from underflow.
  int leading_order = 0;
  bool seen_significant = false;
  bool seen_point = false;
  bool seen_digit = false;
  for (char c = reader.peek(); isDigit(c) || (c == '.' && !seen_point); c = reader.peek()) {
    if (c == '.') {
      seen_point = true;
    } else {
      seen_digit = true;
      if (c != '0') seen_significant = true;
      if (!seen_significant && seen_point) --leading_order;
      if (seen_significant && !seen_point) ++leading_order;
    }
    number.push_back(c);
    reader.advance();
  }
  if (!seen_digit) return 0;

  const char marker = upper(reader.peek());
  if (marker == 'E' || marker == 'D') {
    reader.advance();
    bool exponent_negative = false;
    if (reader.peek() == '+' || reader.peek() == '-') {
      exponent_negative = reader.peek() == '-';
      reader.advance();
    }
    int exponent = 0;
    while (isDigit(reader.peek())) {
      exponent = exponent * kDecimalBase + (reader.peek() - '0');
      if (exponent > kExponentCap) exponent = kExponentCap;
      reader.advance();
    }
    if (exponent_negative) exponent = -exponent;
    leading_order += exponent;
    number += 'e' + std::to_string(exponent);
  }

  // strtod, not from_chars: every standard library the game is built with has it for doubles. The
  // text is plain digits, a point and an exponent, which read the same in the C locale the game
  // never leaves.
  errno = 0;
  double value = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE) {
    value = leading_order > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  // A typed -0 is worth plain 0.
  return negative && value != 0 ? -value : value;
}

}  // namespace

double numericValue(std::string_view text) {
  Reader reader(text);
  if (reader.peek() == '&') {
    reader.advance();
    return radixValue(reader);
  }
  return decimalValue(reader);
}
