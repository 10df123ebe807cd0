// The window's key presses and typed text as the game's keys.
#include "platform/sdl/key_mapping.h"

#include <gtest/gtest.h>

namespace {

using keys::Scan;

// Checks both routes from window events to game keys: meaningOfKeyDown for presses and keysOfText
// for typed text. The press test walks a table of KeyDownCase rows and compares the whole meaning,
// key and host command together, so a press that gives both or the wrong one fails. Small helpers
// and constants build the expected meanings. Many rows expect nothing, because those characters
// must arrive as text and would otherwise reach the game twice.
struct KeyDownCase {
  const char* what;
  SDL_Keycode keycode;
  std::uint16_t modifiers;
  KeyDownMeaning meaning;
};

KeyDownMeaning gameKey(const Key& key) {
  return {key, HostCommand::None};
}
KeyDownMeaning scanKey(Scan scan) {
  return gameKey(keys::special(scan));
}
// Neither key nor command, which is what meaningOfKeyDown returns when no rule or table matches.
const KeyDownMeaning kNothing{};
// The key stays empty in both host commands, so the game is not told of the press.
const KeyDownMeaning kToggle{std::nullopt, HostCommand::ToggleFullscreen};
const KeyDownMeaning kSound{std::nullopt, HostCommand::ToggleSound};

TEST(KeyMapping, KeyPressesGiveControlCharactersScanCodesOrHostCommands) {
  // Several rows pin the order of the checks: Alt+Enter must toggle before the control table turns
  // it into "\r", and keypad 4 must become Left before Ctrl makes it CtrlLeft. Ctrl with a letter
  // gives its place in the alphabet: M is 13 (0x0d), Z is 26 (0x1a). The F12 key is a zero
  // character followed by 0x86, which is scan code 134.
  const KeyDownCase cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, gameKey("\r")},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, gameKey("\r")},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, gameKey("\b")},
      {"Tab", SDLK_TAB, KMOD_NONE, gameKey("\t")},
      {"Esc", SDLK_ESCAPE, KMOD_NONE, gameKey("\x1b")},
      {"Up", SDLK_UP, KMOD_NONE, scanKey(Scan::Up)},
      {"Down", SDLK_DOWN, KMOD_NONE, scanKey(Scan::Down)},
      {"Left", SDLK_LEFT, KMOD_NONE, scanKey(Scan::Left)},
      {"Right", SDLK_RIGHT, KMOD_SHIFT, scanKey(Scan::Right)},
      {"Home", SDLK_HOME, KMOD_NONE, scanKey(Scan::Home)},
      {"End", SDLK_END, KMOD_NONE, scanKey(Scan::End)},
      {"PgUp", SDLK_PAGEUP, KMOD_NONE, scanKey(Scan::PgUp)},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, scanKey(Scan::PgDn)},
      {"Ins", SDLK_INSERT, KMOD_NONE, scanKey(Scan::Ins)},
      {"Del", SDLK_DELETE, KMOD_NONE, scanKey(Scan::Del)},
      {"F1", SDLK_F1, KMOD_NONE, scanKey(Scan::F1)},
      {"F10", SDLK_F10, KMOD_NONE, scanKey(Scan::F10)},
      {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, scanKey(Scan::CtrlLeft)},
      {"Ctrl+Right", SDLK_RIGHT, KMOD_RCTRL, scanKey(Scan::CtrlRight)},
      {"Ctrl+End", SDLK_END, KMOD_LCTRL, scanKey(Scan::CtrlEnd)},
      {"Ctrl+Up has no code of its own", SDLK_UP, KMOD_LCTRL, scanKey(Scan::Up)},
      {"Ctrl+C", SDLK_c, KMOD_LCTRL, gameKey("\x03")},
      {"Ctrl+Break", SDLK_PAUSE, KMOD_RCTRL, gameKey("\x03")},
      {"Pause alone", SDLK_PAUSE, KMOD_NONE, kNothing},
      {"C alone comes as text", SDLK_c, KMOD_NONE, kNothing},
      {"Space comes as text", SDLK_SPACE, KMOD_NONE, kNothing},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, kNothing},
      {"F12 ends a wait for any key", SDLK_F12, KMOD_NONE, gameKey(std::string{'\0', '\x86'})},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, gameKey("\x01")},
      {"Ctrl+Z", SDLK_z, KMOD_RCTRL, gameKey("\x1a")},
      {"Ctrl+Alt+A is the desktop's", SDLK_a, KMOD_LCTRL | KMOD_LALT, kNothing},
      {"keypad 8 without Num Lock", SDLK_KP_8, KMOD_NONE, scanKey(Scan::Up)},
      {"keypad 1 without Num Lock", SDLK_KP_1, KMOD_NONE, scanKey(Scan::End)},
      {"keypad . without Num Lock", SDLK_KP_PERIOD, KMOD_NONE, scanKey(Scan::Del)},
      {"Ctrl+keypad 4 without Num Lock", SDLK_KP_4, KMOD_LCTRL, scanKey(Scan::CtrlLeft)},
      {"keypad 5 without Num Lock", SDLK_KP_5, KMOD_NONE, kNothing},
      {"keypad 8 with Num Lock types a digit as text", SDLK_KP_8, KMOD_NUM, kNothing},
      {"F11", SDLK_F11, KMOD_NONE, kToggle},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, kToggle},
      {"Alt+M", SDLK_m, KMOD_LALT, kSound},
      {"right Alt+M", SDLK_m, KMOD_RALT, kSound},
      {"M alone comes as text", SDLK_m, KMOD_NONE, kNothing},
      {"Ctrl+M is a control character", SDLK_m, KMOD_LCTRL, gameKey("\x0d")},
      {"Ctrl+Alt+M is the desktop's", SDLK_m, KMOD_LCTRL | KMOD_LALT, kNothing},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM, kToggle},
  };
  // A failed row does not stop the loop, and its name tells which press went wrong.
  for (const KeyDownCase& c : cases)
    EXPECT_EQ(meaningOfKeyDown(c.keycode, c.modifiers), c.meaning) << c.what;
}

// In the accented case the literal is split before "b" because a hex escape takes in every hex
// digit that follows, and b is one.
TEST(KeyMapping, TypedTextGivesOneKeyPerPrintableAsciiCharacter) {
  // Case is kept as typed: the text event has Shift applied already.
  EXPECT_EQ(keysOfText("Y"), std::vector<Key>{"Y"});
  EXPECT_EQ(keysOfText("y"), std::vector<Key>{"y"});
  EXPECT_EQ(keysOfText(" "), std::vector<Key>{" "});
  EXPECT_EQ(keysOfText("~"), std::vector<Key>{"~"});
  EXPECT_EQ(keysOfText("1,5"), (std::vector<Key>{"1", ",", "5"}));
  EXPECT_EQ(keysOfText("\"$"), (std::vector<Key>{"\"", "$"}));
  // The font has no accented letters: "é" (two UTF-8 bytes) and "€" give no key, the rest stays.
  EXPECT_EQ(keysOfText("a\xc3\xa9"
                       "b"),
            (std::vector<Key>{"a", "b"}));
  // Three bytes, none with a glyph, give an empty list and not a list of empty keys.
  EXPECT_EQ(keysOfText("\xe2\x82\xac"), std::vector<Key>{});
  // 0x7f comes right after "~" (0x7e), so these two mark the upper end of the printable range.
  EXPECT_EQ(keysOfText("\x7f"), std::vector<Key>{});
  EXPECT_EQ(keysOfText(""), std::vector<Key>{});
}

}  // namespace
