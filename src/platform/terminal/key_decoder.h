// The bytes a terminal sends in raw mode, as the game's keys: characters, control keys and the
// escape sequences of cursor, editing and function keys (the common forms and those the terminal
// database gives), the host's own sound key, plus the terminal's own answers (device attributes,
// cell size) that arrive in the same stream.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key.h"

namespace key_decoding {
// Departure: a lone Esc is told from the start of a sequence by the pause after it: sequences
// arrive at once, a person does not type the next key this fast.
inline constexpr std::chrono::milliseconds kEscapeWaitMs{40};
// Scan codes of the PC keyboard's F11 and F12, which the game's key names do not list.
inline constexpr std::uint8_t kF11ScanCode = 133;
inline constexpr std::uint8_t kF12ScanCode = 134;
}  // namespace key_decoding

// The terminal's answer to the primary device attributes query: its parameters.
struct DeviceAttributes {
  std::vector<int> parameters;
  bool has(int attribute) const;
  friend bool operator==(const DeviceAttributes&, const DeviceAttributes&) = default;
};

// The terminal's answer to the cell size query, in pixels.
struct CellSizeReport {
  int width_px = 0;
  int height_px = 0;
  friend bool operator==(const CellSizeReport&, const CellSizeReport&) = default;
};

// Alt+M (Esc and m arriving together): the host switches the sound off and on.
struct SoundKey {
  friend bool operator==(const SoundKey&, const SoundKey&) = default;
};

using TerminalInput = std::variant<Key, DeviceAttributes, CellSizeReport, SoundKey>;

// A key's string in the terminal database (its `kdch1`, `kich1`, ...), decoded as that key.
struct KeyString {
  std::string bytes;
  Key key;
  friend bool operator==(const KeyString&, const KeyString&) = default;
};

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  // `database_keys`: the terminal's own key strings, taken before the common forms.
  explicit KeyDecoder(std::vector<KeyString> database_keys = {});

  // Takes the bytes read at `now`; what they complete comes out in order.
  std::vector<TerminalInput> feed(std::string_view bytes, Clock::time_point now);
  // When an incomplete sequence is to be taken as typed keys, if one is waiting.
  std::optional<Clock::time_point> deadline() const;
  // At or after the deadline: the waiting bytes as keys (a lone Esc, Esc and '[', ...).
  std::vector<TerminalInput> expire(Clock::time_point now);

 private:
  // Decodes what can be decoded from the front of `pending_`.
  void decode(std::vector<TerminalInput>& out, bool final);
  std::optional<Key> databaseKey(std::string_view sequence) const;

  std::vector<KeyString> database_keys_;
  std::string pending_;
  Clock::time_point pending_since_{};
};
