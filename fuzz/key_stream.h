// Key sequences made from arbitrary bytes, for driving the line entry and the whole game with
// random typing: every byte is one key.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/key.h"

namespace fuzz_keys {

// Bytes 0x80 to 0xBF: the special keys (cursor, editing and function keys).
inline constexpr std::array kSpecialScans = {
    keys::Scan::Left,    keys::Scan::Right, keys::Scan::Home,     keys::Scan::End,
    keys::Scan::Ins,     keys::Scan::Del,   keys::Scan::CtrlLeft, keys::Scan::CtrlRight,
    keys::Scan::CtrlEnd, keys::Scan::Up,    keys::Scan::Down,     keys::Scan::PgUp,
    keys::Scan::PgDn,    keys::Scan::F1,    keys::Scan::F10,
};
// Bytes 0xC0 to 0xFF: the keys the game's questions answer to, so that random input gets far
// into a game more often than raw characters would.
inline constexpr std::array<char, 32> kAnswerKeys = {
    '\r',
    'Y',
    'y',
    'N',
    'n',
    'A',
    'a',
    'M',
    'm',
    '0',
    '1',
    '2',
    '3',
    '5',
    '7',
    '9',
    'B',
    'R',
    'O',
    'E',
    'F',
    'S',
    'T',
    'C',
    'c',
    '.',
    '-',
    ',',
    '"',
    ' ',
    keys::kBackspace,
    keys::kEsc,
};
inline constexpr std::uint8_t kFirstSpecial = 0x80;
inline constexpr std::uint8_t kFirstAnswer = 0xC0;

// Bytes below 0x80 are typed as themselves, control characters included (Enter, Backspace, Tab,
// Esc and the break key).
inline Key keyFromByte(std::uint8_t byte) {
  if (byte < kFirstSpecial) return keys::ordinary(static_cast<char>(byte));
  if (byte < kFirstAnswer)
    return keys::special(kSpecialScans[(byte - kFirstSpecial) % kSpecialScans.size()]);
  return keys::ordinary(kAnswerKeys[(byte - kFirstAnswer) % kAnswerKeys.size()]);
}

inline std::vector<Key> keysFromBytes(std::span<const std::uint8_t> bytes) {
  std::vector<Key> keys;
  keys.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) keys.push_back(keyFromByte(byte));
  return keys;
}

}  // namespace fuzz_keys
