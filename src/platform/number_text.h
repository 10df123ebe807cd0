// The number form of an amount, shared by the screen's printNumber and the system's numberText.
#pragma once

#include <string>

#include "platform/amount.h"

// A minus sign for a negative value or else one blank, then the decimal digits.
inline std::string numberText(Amount value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}
