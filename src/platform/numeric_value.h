// The value of the number a typed text begins with, as the game reads amounts and bet numbers.
#pragma once

#include <string_view>

// Blanks, tabs, line feeds and carriage returns count for nothing wherever they stand. A decimal
// number (sign, digits with at most one point, exponent E or D with sign and digits) or &H hex /
// &O octal digits; reading stops at the first character that cannot continue the number, and a
// text that does not begin with one gives 0. &H and &O give the plain unsigned value of their
// digits. A value beyond the range of double gives the largest finite double of its sign, one too
// small to hold gives 0: never NaN, never infinite.
double numericValue(std::string_view text);
