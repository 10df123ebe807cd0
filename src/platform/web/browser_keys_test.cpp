// The page's key presses as the game receives them, and the ones left to the browser.
#include "platform/web/browser_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace browser_modifiers;
using keys::Scan;

struct Case {
  std::string_view key;
  int modifiers = 0;
  std::optional<Key> expected;
  bool at_line_entry = false;
};

TEST(BrowserKeys, GameKeysAndThoseLeftToTheBrowser) {
  const std::vector<Case> cases{
      {"a", 0, "a"},
      {"A", kShift, "A"},
      {" ", 0, " "},
      {"~", kShift, "~"},
      {"@", kCtrl | kAlt, "@"},  // AltGr
      {"Enter", 0, Key(1, keys::kEnter)},
      {"Backspace", 0, Key(1, keys::kBackspace)},
      {"Tab", kShift, Key(1, keys::kTab), true},
      {"Tab", 0, Key(1, keys::kTab), true},
      {"Tab", 0, std::nullopt},  // elsewhere it moves the focus to the sound button and back
      {"Escape", 0, Key(1, keys::kEsc)},
      {"c", kCtrl, Key(1, keys::kBreak)},
      {"C", kCtrl | kShift, Key(1, keys::kBreak)},
      {"Cancel", kCtrl, Key(1, keys::kBreak)},
      {"ArrowUp", 0, keys::special(Scan::Up)},
      {"ArrowLeft", 0, keys::special(Scan::Left)},
      {"ArrowLeft", kCtrl, keys::special(Scan::CtrlLeft)},
      {"ArrowRight", kCtrl, keys::special(Scan::CtrlRight)},
      {"End", 0, keys::special(Scan::End)},
      {"End", kCtrl, keys::special(Scan::CtrlEnd)},
      {"Home", 0, keys::special(Scan::Home)},
      {"Insert", 0, keys::special(Scan::Ins)},
      {"Delete", 0, keys::special(Scan::Del)},
      {"F2", 0, keys::special(Scan::F2)},
      {"F10", 0, keys::special(Scan::F10)},
      {"F2", 0, keys::special(Scan::F2), true},
      // The browser keeps its own: full screen, reload, tabs, menus, and what the game cannot show.
      {"F1", 0, std::nullopt},
      {"F3", 0, std::nullopt},
      {"F5", 0, std::nullopt, true},
      {"F6", 0, std::nullopt},
      {"F7", 0, std::nullopt},
      {"F11", 0, std::nullopt},
      {"F12", 0, std::nullopt},
      {"r", kCtrl, std::nullopt},
      {"Home", kCtrl, std::nullopt},
      {"a", kAlt, std::nullopt},
      {"a", kMeta, std::nullopt},
      {"Shift", kShift, std::nullopt},
      {"é", 0, std::nullopt},
      {"Dead", 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gameKeyOfBrowserKey(c.key, c.modifiers, c.at_line_entry), c.expected)
        << c.key << " with modifiers " << c.modifiers
        << (c.at_line_entry ? " at a line entry" : "");
}

}  // namespace
