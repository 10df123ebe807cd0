// The browser's key names and the game's keys.
#include "platform/web/browser_keys.h"

#include <array>

namespace {

using keys::Scan;

struct NamedKey {
  std::string_view name;
  Key key;
};

// Keys taken with or without Shift; Ctrl changes the arrows and End. Tab is taken at a line
// entry only.
const std::array<NamedKey, 17>& plainKeys() {
  static const std::array<NamedKey, 17> table{{
      {"Enter", keys::ordinary(keys::kEnter)},
      {"Backspace", keys::ordinary(keys::kBackspace)},
      {"Escape", keys::ordinary(keys::kEsc)},
      {"Cancel", keys::ordinary(keys::kBreak)},  // Ctrl+Break
      {"ArrowUp", keys::special(Scan::Up)},
      {"ArrowDown", keys::special(Scan::Down)},
      {"ArrowLeft", keys::special(Scan::Left)},
      {"ArrowRight", keys::special(Scan::Right)},
      {"Home", keys::special(Scan::Home)},
      {"End", keys::special(Scan::End)},
      {"PageUp", keys::special(Scan::PgUp)},
      {"PageDown", keys::special(Scan::PgDn)},
      {"Insert", keys::special(Scan::Ins)},
      {"Delete", keys::special(Scan::Del)},
  }};
  return table;
}

// Departure: the function keys the browser uses (F1 help, F3 find, F5 reload, F6 address bar, F7
// caret browsing, F11 full screen, F12 tools) stay the browser's: the game takes them only as
// "any key", and every other key does that as well.
const std::array<NamedKey, 5>& functionKeys() {
  static const std::array<NamedKey, 5> table{{
      {"F2", keys::special(Scan::F2)},
      {"F4", keys::special(Scan::F4)},
      {"F8", keys::special(Scan::F8)},
      {"F9", keys::special(Scan::F9)},
      {"F10", keys::special(Scan::F10)},
  }};
  return table;
}

const std::array<NamedKey, 3>& ctrlKeys() {
  static const std::array<NamedKey, 3> table{{
      {"ArrowLeft", keys::special(Scan::CtrlLeft)},
      {"ArrowRight", keys::special(Scan::CtrlRight)},
      {"End", keys::special(Scan::CtrlEnd)},
  }};
  return table;
}

template <std::size_t N>
std::optional<Key> find(const std::array<NamedKey, N>& table, std::string_view name) {
  for (const NamedKey& entry : table)
    if (entry.name == name) return entry.key;
  return std::nullopt;
}

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

}  // namespace

std::optional<Key> gameKeyOfBrowserKey(std::string_view key, int modifiers, bool at_line_entry) {
  using namespace browser_modifiers;
  const bool ctrl = (modifiers & kCtrl) != 0;
  const bool alt = (modifiers & kAlt) != 0;
  // Ctrl and Alt together are AltGr on many layouts: the character it gives is typed.
  const bool alt_gr = ctrl && alt;
  if ((modifiers & kMeta) != 0 || (alt && !alt_gr)) return std::nullopt;
  if (key.size() == 1 && key[0] >= kFirstPrintable && key[0] <= kLastPrintable) {
    if (!ctrl || alt_gr) return keys::ordinary(key[0]);
    if (key == "c" || key == "C") return keys::ordinary(keys::kBreak);
    return std::nullopt;  // the browser's shortcuts
  }
  if (ctrl && !alt_gr) {
    if (key == "Cancel") return keys::ordinary(keys::kBreak);
    return find(ctrlKeys(), key);
  }
  // Tab is the game's only at a line entry; elsewhere it moves the page's focus.
  if (key == "Tab")
    return at_line_entry ? std::optional<Key>(keys::ordinary(keys::kTab)) : std::nullopt;
  if (auto found = find(plainKeys(), key)) return found;
  return find(functionKeys(), key);
}
