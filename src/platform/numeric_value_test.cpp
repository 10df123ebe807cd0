// The number reader: decimal, hex and octal forms, ignored blanks, and where reading stops.
#include "platform/numeric_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct NumericCase {
  std::string text;
  double expected = 0;
  friend void PrintTo(const NumericCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class NumericValueTest : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericValueTest, GivesTheNumberTheTextBeginsWith) {
  EXPECT_DOUBLE_EQ(numericValue(GetParam().text), GetParam().expected) << GetParam().text;
}

constexpr double kMax = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, NumericValueTest,
    testing::Values(
        // Plain numbers and where reading stops.
        NumericCase{"12abc", 12}, NumericCase{"5abc", 5}, NumericCase{"abc", 0}, NumericCase{"", 0},
        NumericCase{"200", 200}, NumericCase{"1.2.3", 1.2}, NumericCase{"12-3", 12},
        NumericCase{"7,8", 7}, NumericCase{"$5", 0},
        // Ignored characters anywhere, also inside the number.
        NumericCase{"1 5", 15}, NumericCase{" \t\r\n42", 42}, NumericCase{"- 1 . 5", -1.5},
        NumericCase{"1e 2", 100}, NumericCase{"& h 1 f", 31}, NumericCase{"   ", 0},
        // Signs and points.
        NumericCase{"-7", -7}, NumericCase{"+7", 7}, NumericCase{"--7", 0}, NumericCase{"+-7", 0},
        NumericCase{".5", 0.5}, NumericCase{"5.", 5}, NumericCase{"-.25", -0.25},
        NumericCase{".", 0}, NumericCase{"-", 0}, NumericCase{"4.5", 4.5}, NumericCase{"007", 7},
        // Exponents: E or D in either case, optional sign; a bare marker ends the number.
        NumericCase{"1e2", 100}, NumericCase{"1E2", 100}, NumericCase{"1d2", 100},
        NumericCase{"1D-2", 0.01}, NumericCase{"2.5e+1", 25}, NumericCase{"1e", 1},
        NumericCase{"1e-", 1}, NumericCase{"1ex", 1}, NumericCase{"e5", 0}, NumericCase{".e5", 0},
        NumericCase{"1e2e3", 100},
        // Values beyond a double: saturate on overflow, vanish on underflow.
        NumericCase{"1e999", kMax}, NumericCase{"-1e999", -kMax},
        NumericCase{"1e99999999999999999999", kMax}, NumericCase{"1e-999", 0},
        NumericCase{"0.0001e-400", 0}, NumericCase{"0e999", 0},
        NumericCase{std::string(400, '9'), kMax},
        NumericCase{"0." + std::string(400, '0') + "1e-300", 0},
        NumericCase{"0." + std::string(400, '0') + "1e500", 1e99},
        NumericCase{std::string(400, '9') + "e-5", kMax},
        // Hex and octal: the plain unsigned value of the digits.
        NumericCase{"&H1F", 31}, NumericCase{"&hff", 255}, NumericCase{"&HFFFF", 65535},
        NumericCase{"&O17", 15}, NumericCase{"&o777", 511}, NumericCase{"&O8", 0},
        NumericCase{"&H1G", 1}, NumericCase{"&H", 0}, NumericCase{"&", 0}, NumericCase{"&X1", 0},
        NumericCase{"-&H10", 0}, NumericCase{"&H1.5", 1},
        NumericCase{"&H" + std::string(300, 'F'), kMax}));

TEST(NumericValue, NeverNegativeZeroOrNaN) {
  for (const char* text : {"-0", "-0.0", "-0e5", "-1e-999", "-"}) {
    const double value = numericValue(text);
    EXPECT_FALSE(std::signbit(value)) << text;
    EXPECT_FALSE(std::isnan(value)) << text;
  }
}

TEST(NumericValue, ReadsOnlyTheGivenCharacters) {
  // The view ends before the digits that follow it in memory.
  const std::string text = "12345";
  EXPECT_DOUBLE_EQ(numericValue(std::string_view(text).substr(0, 2)), 12);
  const std::string exponent = "1e25";
  EXPECT_DOUBLE_EQ(numericValue(std::string_view(exponent).substr(0, 3)), 100);
}

}  // namespace
