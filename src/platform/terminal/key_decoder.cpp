// Decoding a terminal's input bytes: the terminal database's key strings, xterm's sequences
// (which tmux, GNOME's and KDE's terminals and most others send), the application-mode and
// modified forms, rxvt's, st's and the Linux console's own forms of the editing and function keys.
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/font8x8.h"

namespace {

using keys::Scan;

constexpr char kEsc = '\x1b';
constexpr char kDelete = '\x7f';
constexpr char kCtrlC = '\x03';
constexpr char kLineFeed = '\n';
constexpr char kFirstPrintable = ' ';
// The modifier parameter of xterm's sequences is 1 + a bit set: 1 Shift, 2 Alt, 4 Ctrl.
constexpr int kCtrlModifierBit = 4;
// Answers to the two queries the host sends.
constexpr int kCellSizeAnswer = 6;
constexpr char kDeviceAttributesFinal = 'c';
constexpr char kWindowReportFinal = 't';
constexpr unsigned char kUtf8TwoBytes = 0xC0;
constexpr unsigned char kUtf8ThreeBytes = 0xE0;
constexpr unsigned char kUtf8FourBytes = 0xF0;
constexpr unsigned char kUtf8Continuation = 0x80;
constexpr unsigned char kUtf8ContinuationMask = 0xC0;

using keys::special;
Key specialCode(std::uint8_t code) {
  return keys::special(static_cast<Scan>(code));
}

// The keys of ESC [ n ~ (and rxvt's ESC [ n ^ with Ctrl).
struct TildeKey {
  int number = 0;
  Key key;
  std::optional<Key> with_ctrl;
};

const std::vector<TildeKey>& tildeKeys() {
  static const std::vector<TildeKey> table = {
      {1, special(Scan::Home), std::nullopt},
      {2, special(Scan::Ins), std::nullopt},
      {3, special(Scan::Del), std::nullopt},
      {4, special(Scan::End), special(Scan::CtrlEnd)},
      {5, special(Scan::PgUp), std::nullopt},
      {6, special(Scan::PgDn), std::nullopt},
      {7, special(Scan::Home), std::nullopt},
      {8, special(Scan::End), special(Scan::CtrlEnd)},
      {11, special(Scan::F1), std::nullopt},
      {12, special(Scan::F2), std::nullopt},
      {13, special(Scan::F3), std::nullopt},
      {14, special(Scan::F4), std::nullopt},
      {15, special(Scan::F5), std::nullopt},
      {17, special(Scan::F6), std::nullopt},
      {18, special(Scan::F7), std::nullopt},
      {19, special(Scan::F8), std::nullopt},
      {20, special(Scan::F9), std::nullopt},
      {21, special(Scan::F10), std::nullopt},
      {23, specialCode(key_decoding::kF11ScanCode), std::nullopt},
      {24, specialCode(key_decoding::kF12ScanCode), std::nullopt},
  };
  return table;
}

// The keys of a final letter, in ESC [ x, ESC [ 1 ; m x and ESC O x.
struct LetterKey {
  char letter = 0;
  Key key;
  std::optional<Key> with_ctrl;
};

const std::vector<LetterKey>& letterKeys() {
  static const std::vector<LetterKey> table = {
      {'A', special(Scan::Up), std::nullopt},
      {'B', special(Scan::Down), std::nullopt},
      {'C', special(Scan::Right), special(Scan::CtrlRight)},
      {'D', special(Scan::Left), special(Scan::CtrlLeft)},
      {'H', special(Scan::Home), std::nullopt},
      {'F', special(Scan::End), special(Scan::CtrlEnd)},
      {'P', special(Scan::F1), std::nullopt},
      {'Q', special(Scan::F2), std::nullopt},
      {'R', special(Scan::F3), std::nullopt},
      {'S', special(Scan::F4), std::nullopt},
      {'M', keys::ordinary(keys::kEnter), std::nullopt},  // the keypad's Enter
      {'Z', keys::ordinary(keys::kTab), std::nullopt},    // Shift+Tab
      // rxvt's Ctrl with the cursor keys: ESC O a .. d.
      {'a', special(Scan::Up), std::nullopt},
      {'b', special(Scan::Down), std::nullopt},
      {'c', special(Scan::CtrlRight), std::nullopt},
      {'d', special(Scan::CtrlLeft), std::nullopt},
  };
  return table;
}

// The keypad in application mode (keypad transmit, which the host sets): ESC O p .. y are the
// digits, and the operators and the point beside them.
struct KeypadKey {
  char letter = 0;
  char typed = 0;
};
constexpr std::array<KeypadKey, 17> kKeypadKeys = {{{'p', '0'},
                                                    {'q', '1'},
                                                    {'r', '2'},
                                                    {'s', '3'},
                                                    {'t', '4'},
                                                    {'u', '5'},
                                                    {'v', '6'},
                                                    {'w', '7'},
                                                    {'x', '8'},
                                                    {'y', '9'},
                                                    {'j', '*'},
                                                    {'k', '+'},
                                                    {'l', ','},
                                                    {'m', '-'},
                                                    {'n', '.'},
                                                    {'o', '/'},
                                                    {'X', '='}}};

// st's editing keys outside keypad transmit mode: Delete, Insert and Ctrl+End as the terminal's
// own editing commands (ESC [ P, ESC [ 4 h, ESC [ J).
struct EditingCommand {
  std::string_view body;
  char final_byte = 0;
  Scan scan = Scan::Del;
};
constexpr std::array<EditingCommand, 3> kEditingCommands = {
    {{"", 'P', Scan::Del}, {"4", 'h', Scan::Ins}, {"", 'J', Scan::CtrlEnd}}};

// The Linux console's F1 to F5: ESC [ [ A .. E.
constexpr std::array<Scan, 5> kConsoleFunctionKeys = {Scan::F1, Scan::F2, Scan::F3, Scan::F4,
                                                      Scan::F5};

std::optional<Key> ordinaryKey(char c) {
  switch (c) {
    case '\r':
    case kLineFeed:
      return keys::ordinary(keys::kEnter);
    case kDelete:
    case '\b':
      return keys::ordinary(keys::kBackspace);
    case kCtrlC:
      return keys::ordinary(keys::kBreak);
    case '\0':
      return std::nullopt;  // Ctrl+Space: no key of the game
    default:
      break;
  }
  if (c > 0 && c < kFirstPrintable) return keys::ordinary(c);  // Tab and Ctrl with a letter
  if (hasGlyph(c)) return keys::ordinary(c);
  return std::nullopt;
}

std::size_t utf8Length(unsigned char lead) {
  if ((lead & kUtf8FourBytes) == kUtf8FourBytes) return 4;
  if ((lead & kUtf8ThreeBytes) == kUtf8ThreeBytes) return 3;
  if ((lead & kUtf8TwoBytes) == kUtf8TwoBytes) return 2;
  return 1;  // a stray continuation byte
}

std::vector<int> parseParameters(std::string_view text) {
  std::vector<int> values;
  int value = 0;
  bool any = false;
  for (const char c : text) {
    if (c == ';') {
      values.push_back(any ? value : 0);
      value = 0;
      any = false;
    } else if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 1'000'000);
      any = true;
    }
  }
  values.push_back(any ? value : 0);
  return values;
}

bool ctrlHeld(const std::vector<int>& parameters) {
  return parameters.size() >= 2 && parameters[1] >= 1 &&
         ((parameters[1] - 1) & kCtrlModifierBit) != 0;
}

std::optional<TerminalInput> letterInput(char letter, bool ctrl) {
  for (const LetterKey& k : letterKeys())
    if (k.letter == letter) return ctrl && k.with_ctrl ? *k.with_ctrl : k.key;
  return std::nullopt;
}

// A complete sequence ESC O x.
std::optional<TerminalInput> singleShiftSequence(char letter) {
  for (const KeypadKey& k : kKeypadKeys)
    if (k.letter == letter) return keys::ordinary(k.typed);
  return letterInput(letter, false);
}

std::optional<TerminalInput> consoleFunctionKey(char letter) {
  const int index = letter - 'A';
  if (index >= 0 && index < static_cast<int>(kConsoleFunctionKeys.size()))
    return special(kConsoleFunctionKeys[static_cast<std::size_t>(index)]);
  return std::nullopt;
}

// A complete control sequence ESC [ body final.
std::optional<TerminalInput> controlSequence(std::string_view body, char final_byte) {
  for (const EditingCommand& command : kEditingCommands)
    if (command.body == body && command.final_byte == final_byte) return special(command.scan);
  const bool private_marker = !body.empty() && body.front() == '?';
  const std::vector<int> parameters = parseParameters(private_marker ? body.substr(1) : body);
  if (private_marker) {
    if (final_byte == kDeviceAttributesFinal) return DeviceAttributes{parameters};
    return std::nullopt;
  }
  if (final_byte == kWindowReportFinal) {
    if (parameters.size() == 3 && parameters[0] == kCellSizeAnswer)
      return CellSizeReport{parameters[2], parameters[1]};
    return std::nullopt;
  }
  if (final_byte == '~' || final_byte == '^') {
    const bool ctrl = final_byte == '^' || ctrlHeld(parameters);
    for (const TildeKey& k : tildeKeys())
      if (k.number == parameters[0]) return ctrl && k.with_ctrl ? *k.with_ctrl : k.key;
    return std::nullopt;
  }
  // Lower-case finals are rxvt's SS3 forms only; after ESC [ they mean something else.
  if (final_byte >= 'a' && final_byte <= 'z') return std::nullopt;
  return letterInput(final_byte, ctrlHeld(parameters));
}

}  // namespace

bool DeviceAttributes::has(int attribute) const {
  // The first parameter is the terminal's class; the attributes follow it.
  return parameters.size() > 1 &&
         std::find(parameters.begin() + 1, parameters.end(), attribute) != parameters.end();
}

KeyDecoder::KeyDecoder(std::vector<KeyString> database_keys)
    : database_keys_(std::move(database_keys)) {}

std::vector<TerminalInput> KeyDecoder::feed(std::string_view bytes, Clock::time_point now) {
  pending_ += bytes;
  std::vector<TerminalInput> out;
  decode(out, false);
  // Every byte of a sequence that is still coming puts off taking it as typed keys.
  if (!pending_.empty()) pending_since_ = now;
  return out;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::deadline() const {
  if (pending_.empty()) return std::nullopt;
  return pending_since_ + key_decoding::kEscapeWaitMs;
}

std::vector<TerminalInput> KeyDecoder::expire(Clock::time_point now) {
  std::vector<TerminalInput> out;
  const auto due = deadline();
  if (due && now >= *due) decode(out, true);
  return out;
}

std::optional<Key> KeyDecoder::databaseKey(std::string_view sequence) const {
  for (const KeyString& k : database_keys_)
    if (k.bytes == sequence) return k.key;
  return std::nullopt;
}

void KeyDecoder::decode(std::vector<TerminalInput>& out, bool final) {
  std::size_t at = 0;
  // The `length` bytes at the front of `rest` are one sequence: the database's key for exactly
  // those bytes, or else the common form's.
  const auto sequence = [&](std::string_view rest, std::size_t length,
                            std::optional<TerminalInput> common) {
    if (auto key = databaseKey(rest.substr(0, length))) {
      out.emplace_back(std::move(*key));
    } else if (common) {
      out.push_back(std::move(*common));
    }
    at += length;
  };
  // A sequence still coming waits for its rest; once its time is up, its bytes are typed keys,
  // the Esc first.
  const auto incomplete = [&]() {
    if (!final) return false;
    out.emplace_back(keys::ordinary(keys::kEsc));
    ++at;
    return true;
  };
  while (at < pending_.size()) {
    const std::string_view rest = std::string_view(pending_).substr(at);
    const char c = rest[0];
    if (static_cast<unsigned char>(c) >= kUtf8Continuation) {
      // A character beyond ASCII: the game's font cannot show it, so it is no key of the game.
      std::size_t length = utf8Length(static_cast<unsigned char>(c));
      std::size_t have = 1;
      while (have < length && have < rest.size() &&
             (static_cast<unsigned char>(rest[have]) & kUtf8ContinuationMask) == kUtf8Continuation)
        ++have;
      if (have < length && have == rest.size() && !final) break;
      at += have;
      continue;
    }
    if (c != kEsc) {
      if (auto key = ordinaryKey(c)) out.emplace_back(*key);
      ++at;
      continue;
    }
    if (rest.size() < 2) {
      if (!incomplete()) break;
      continue;
    }
    const char introducer = rest[1];
    if (introducer == 'O') {
      if (rest.size() < 3) {
        if (!incomplete()) break;
        continue;
      }
      // Departure: cut off by the next sequence (typed ahead over a slow link), it is dropped
      // whole, never typed.
      if (rest[2] == kEsc) {
        at += 2;
        continue;
      }
      sequence(rest, 3, singleShiftSequence(rest[2]));
      continue;
    }
    if (introducer != '[') {
      if (auto key = databaseKey(rest.substr(0, 2))) {
        out.emplace_back(std::move(*key));
      } else if (introducer == 'm' || introducer == 'M') {
        out.emplace_back(SoundKey{});  // Departure: Alt+M, as in the window
      } else if (introducer == '\r' || introducer == kLineFeed) {
        // Alt+Enter switches the window to full screen; a terminal has no such switch.
      } else {
        // Esc then another key: the Esc, and the key decoded next.
        out.emplace_back(keys::ordinary(keys::kEsc));
        ++at;
        continue;
      }
      at += 2;
      continue;
    }
    // ESC [ : the Linux console's function keys, or parameters and intermediates up to a final.
    if (rest.size() > 2 && rest[2] == '[') {
      if (rest.size() < 4) {
        if (!incomplete()) break;
        continue;
      }
      if (rest[3] == kEsc) {
        at += 3;  // cut off by the next sequence
        continue;
      }
      sequence(rest, 4, consoleFunctionKey(rest[3]));
      continue;
    }
    std::size_t end = 2;
    while (end < rest.size() && rest[end] >= ' ' && rest[end] <= '?') ++end;
    if (end == rest.size()) {
      if (!incomplete()) break;
      continue;
    }
    const char final_byte = rest[end];
    if (final_byte == kEsc) {
      at += end;  // cut off by the next sequence
      continue;
    }
    if (final_byte < '@' || final_byte > '~') {
      // Not a sequence after all: the Esc was typed alone.
      out.emplace_back(keys::ordinary(keys::kEsc));
      ++at;
      continue;
    }
    sequence(rest, end + 1, controlSequence(rest.substr(2, end - 2), final_byte));
  }
  pending_.erase(0, at);
}
