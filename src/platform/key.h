// Keys as the game sees them: an ordinary key is a one-character text, a special key is the
// character 0 followed by the character whose code is the key's scan code.
#pragma once

#include <cstdint>
#include <string>

using Key = std::string;

namespace keys {

inline constexpr char kEnter = '\r';
inline constexpr char kBackspace = '\b';
inline constexpr char kTab = '\t';
inline constexpr char kEsc = 27;
inline constexpr char kBreak = 3;  // Ctrl+C and Ctrl+Break

enum class Scan : std::uint8_t {
  F1 = 59,
  F2 = 60,
  F3 = 61,
  F4 = 62,
  F5 = 63,
  F6 = 64,
  F7 = 65,
  F8 = 66,
  F9 = 67,
  F10 = 68,
  Home = 71,
  Up = 72,
  PgUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PgDn = 81,
  Ins = 82,
  Del = 83,
  CtrlLeft = 115,
  CtrlRight = 116,
  CtrlEnd = 117,
};

inline Key special(Scan scan) {
  return Key{'\0', static_cast<char>(scan)};
}
inline Key ordinary(char c) {
  return Key(1, c);
}
inline bool isSpecial(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}
inline bool isSpecial(const Key& key, Scan scan) {
  return isSpecial(key) && static_cast<std::uint8_t>(key[1]) == static_cast<std::uint8_t>(scan);
}

}  // namespace keys
