// Keys by name, as the script's keys file writes them and its event log shows them.
#include "platform/headless/key_names.h"

#include <array>
#include <cstdio>

#include "platform/font8x8.h"

namespace {

// Translates between key values and their written names in both directions, through one shared
// table. parseKeysText turns a whole keys file into keys, looking up each name in angle brackets,
// while keyName gives the text for a single key. Text quoted in an error first goes through
// shownInMessage, which escapes and shortens it.
struct NamedKey {
  std::string_view name;
  Key key;
};

const std::vector<NamedKey>& namedKeys() {
  using keys::Scan;
  // Built on the first call and kept for the process, so the references handed out stay valid.
  static const std::vector<NamedKey> table = {
      {"Enter", keys::ordinary(keys::kEnter)},
      {"Space", keys::ordinary(' ')},
      {"Esc", keys::ordinary(keys::kEsc)},
      {"Tab", keys::ordinary(keys::kTab)},
      {"Backspace", keys::ordinary(keys::kBackspace)},
      {"Ctrl-C", keys::ordinary(keys::kBreak)},
      {"lt", keys::ordinary('<')},
      {"Del", keys::special(Scan::Del)},
      {"Ins", keys::special(Scan::Ins)},
      {"Home", keys::special(Scan::Home)},
      {"End", keys::special(Scan::End)},
      {"PgUp", keys::special(Scan::PgUp)},
      {"PgDn", keys::special(Scan::PgDn)},
      {"Left", keys::special(Scan::Left)},
      {"Right", keys::special(Scan::Right)},
      {"Up", keys::special(Scan::Up)},
      {"Down", keys::special(Scan::Down)},
      {"F1", keys::special(Scan::F1)},
      {"F2", keys::special(Scan::F2)},
      {"F3", keys::special(Scan::F3)},
      {"F4", keys::special(Scan::F4)},
      {"F5", keys::special(Scan::F5)},
      {"F6", keys::special(Scan::F6)},
      {"F7", keys::special(Scan::F7)},
      {"F8", keys::special(Scan::F8)},
      {"F9", keys::special(Scan::F9)},
      {"F10", keys::special(Scan::F10)},
      {"Ctrl-Left", keys::special(Scan::CtrlLeft)},
      {"Ctrl-Right", keys::special(Scan::CtrlRight)},
      {"Ctrl-End", keys::special(Scan::CtrlEnd)},
  };
  return table;
}

// Enough of a name to recognise it by, however long the file made it.
constexpr std::size_t kLongestShownName = 40;
constexpr std::string_view kCutMark = "...";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

std::string hexEscape(unsigned char byte) {
  // Room for the backslash, the x, two digits and the closing null. The byte is unsigned, so 0xC8
  // gives two digits and not a sign-extended value.
  std::array<char, 5> hex{};
  std::snprintf(hex.data(), hex.size(), "\\x%02x", byte);
  return hex.data();
}

}  // namespace

std::string shownInMessage(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t length = 0;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    // The backslash is doubled so that a real one can't be mistaken for the start of an escape.
    pieces.push_back(byte == '\\' ? std::string("\\\\")
                     : byte < kFirstPrintable || byte > kLastPrintable
                         ? hexEscape(byte)
                         : std::string(1, static_cast<char>(byte)));
    length += pieces.back().size();
    if (length > kLongestShownName) break;  // cut in any case: no need to look further
  }
  const bool cut = length > kLongestShownName;
  // The mark counts towards the limit: 40 plain letters are shown whole, while 41 become the first
  // 37 and "...", again 40.
  const std::size_t room = cut ? kLongestShownName - kCutMark.size() : kLongestShownName;
  std::string shown;
  // Whole characters and escapes only, so that a cut never leaves half an escape.
  for (const std::string& piece : pieces) {
    if (shown.size() + piece.size() > room) break;
    shown += piece;
  }
  return cut ? shown + std::string(kCutMark) : shown;
}

// The match is exact, case included: "Enter" is found, "enter" is not.
std::optional<Key> keyFromName(std::string_view name) {
  for (const auto& named : namedKeys())
    if (named.name == name) return named.key;
  return std::nullopt;
}

std::vector<Key> parseKeysText(std::string_view text, std::string& error) {
  std::vector<Key> result;
  error.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // Dropped so that a CR LF line end gives one Enter, from the line feed alone.
    if (ch == '\r') continue;
    if (ch == '\n') {
      result.push_back(keys::ordinary(keys::kEnter));
      continue;
    }
    if (ch != '<') {
      result.push_back(keys::ordinary(ch));
      continue;
    }
    const std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) {
      // One character more than the limit is enough for shownInMessage to see that the text must
      // be cut, however long the rest of the file is.
      error = "unclosed key name: " + shownInMessage(text.substr(i, kLongestShownName + 1));
      return {};
    }
    const std::string_view name = text.substr(i + 1, close - i - 1);
    const auto key = keyFromName(name);
    if (!key) {
      // An empty name, "<>", ends here too. On either error the keys read so far are discarded, so
      // the caller gets all of them or none.
      error = "unknown key name: <" + shownInMessage(name) + ">";
      return {};
    }
    result.push_back(*key);
    // Moves to the closing bracket; the loop's own step then passes it.
    i = close;
  }
  return result;
}

std::string keyName(const Key& key) {
  if (key.size() == 1) {
    const char ch = key[0];
    // Space and "<" have glyphs, so they must be caught before the glyph test. A bare "<" would
    // read back as the start of a name.
    if (ch == ' ') return "<Space>";
    if (ch == '<') return "<lt>";
    if (hasGlyph(ch)) return key;
  }
  for (const auto& named : namedKeys())
    if (named.key == key) return "<" + std::string(named.name) + ">";
  // A key no name covers (a control character typed in the keys file): its code in hex.
  std::string text = "<0x";
  // Every byte of the key is written, two digits each, so a single byte of value 1 becomes
  // "<0x01>".
  for (const char c : key) {
    std::array<char, 3> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x", static_cast<unsigned char>(c));
    text += hex.data();
  }
  return text + ">";
}
