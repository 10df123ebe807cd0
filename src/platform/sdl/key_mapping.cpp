// The tables from the window's keys to the game's keys.
#include "platform/sdl/key_mapping.h"

#include <array>

#include "platform/font8x8.h"

namespace {

using keys::Scan;

struct SpecialKey {
  SDL_Keycode keycode = SDLK_UNKNOWN;
  Scan plain = Scan::Up;
  std::optional<Scan> with_ctrl;  // the scan code the key has with Ctrl, where it has its own
};

constexpr std::array kSpecialKeys{
    SpecialKey{SDLK_UP, Scan::Up, std::nullopt},
    SpecialKey{SDLK_DOWN, Scan::Down, std::nullopt},
    SpecialKey{SDLK_LEFT, Scan::Left, Scan::CtrlLeft},
    SpecialKey{SDLK_RIGHT, Scan::Right, Scan::CtrlRight},
    SpecialKey{SDLK_HOME, Scan::Home, std::nullopt},
    SpecialKey{SDLK_END, Scan::End, Scan::CtrlEnd},
    SpecialKey{SDLK_PAGEUP, Scan::PgUp, std::nullopt},
    SpecialKey{SDLK_PAGEDOWN, Scan::PgDn, std::nullopt},
    SpecialKey{SDLK_INSERT, Scan::Ins, std::nullopt},
    SpecialKey{SDLK_DELETE, Scan::Del, std::nullopt},
    SpecialKey{SDLK_F1, Scan::F1, std::nullopt},
    SpecialKey{SDLK_F2, Scan::F2, std::nullopt},
    SpecialKey{SDLK_F3, Scan::F3, std::nullopt},
    SpecialKey{SDLK_F4, Scan::F4, std::nullopt},
    SpecialKey{SDLK_F5, Scan::F5, std::nullopt},
    SpecialKey{SDLK_F6, Scan::F6, std::nullopt},
    SpecialKey{SDLK_F7, Scan::F7, std::nullopt},
    SpecialKey{SDLK_F8, Scan::F8, std::nullopt},
    SpecialKey{SDLK_F9, Scan::F9, std::nullopt},
    SpecialKey{SDLK_F10, Scan::F10, std::nullopt},
};

// With Num Lock off the keypad is a second set of cursor keys (with it on, it types digits).
struct KeypadKey {
  SDL_Keycode keypad = SDLK_UNKNOWN;
  SDL_Keycode cursor = SDLK_UNKNOWN;
};

constexpr std::array kKeypadCursorKeys{
    KeypadKey{SDLK_KP_8, SDLK_UP},     KeypadKey{SDLK_KP_2, SDLK_DOWN},
    KeypadKey{SDLK_KP_4, SDLK_LEFT},   KeypadKey{SDLK_KP_6, SDLK_RIGHT},
    KeypadKey{SDLK_KP_7, SDLK_HOME},   KeypadKey{SDLK_KP_1, SDLK_END},
    KeypadKey{SDLK_KP_9, SDLK_PAGEUP}, KeypadKey{SDLK_KP_3, SDLK_PAGEDOWN},
    KeypadKey{SDLK_KP_0, SDLK_INSERT}, KeypadKey{SDLK_KP_PERIOD, SDLK_DELETE},
};

struct ControlKey {
  SDL_Keycode keycode = SDLK_UNKNOWN;
  char ch = 0;
};

constexpr std::array kControlKeys{
    ControlKey{SDLK_RETURN, keys::kEnter},        ControlKey{SDLK_KP_ENTER, keys::kEnter},
    ControlKey{SDLK_BACKSPACE, keys::kBackspace}, ControlKey{SDLK_TAB, keys::kTab},
    ControlKey{SDLK_ESCAPE, keys::kEsc},
};

// The keys of the PC keyboard beyond F10 that the game's key set has no name for: a wait for any
// key still takes them.
constexpr std::uint8_t kF12ScanCode = 134;

SDL_Keycode cursorKeyOfKeypad(SDL_Keycode keycode, std::uint16_t modifiers) {
  if ((modifiers & KMOD_NUM) != 0) return keycode;
  for (const KeypadKey& k : kKeypadCursorKeys)
    if (k.keypad == keycode) return k.cursor;
  return keycode;
}

}  // namespace

KeyDownMeaning meaningOfKeyDown(SDL_Keycode keycode, std::uint16_t modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  const bool is_enter = keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
  if (keycode == SDLK_F11 || (alt && is_enter))
    return {std::nullopt, HostCommand::ToggleFullscreen};
  // Departure: Alt+M switches the sound off and on; the game never sees the M.
  if (alt && !ctrl && keycode == SDLK_m) return {std::nullopt, HostCommand::ToggleSound};
  // Ctrl+C and Ctrl+Break are the break key; Break arrives as Pause (or Cancel) with Ctrl held.
  if (ctrl && (keycode == SDLK_c || keycode == SDLK_PAUSE || keycode == SDLK_CANCEL))
    return {keys::ordinary(keys::kBreak), HostCommand::None};
  for (const ControlKey& k : kControlKeys)
    if (k.keycode == keycode) return {keys::ordinary(k.ch), HostCommand::None};
  // Ctrl with a letter types its control character (Ctrl+A is 1), as a PC keyboard does; the game
  // only reads it in a wait for any key.
  if (ctrl && !alt && keycode >= SDLK_a && keycode <= SDLK_z)
    return {keys::ordinary(static_cast<char>(keycode - SDLK_a + 1)), HostCommand::None};
  if (keycode == SDLK_F12)
    return {keys::special(static_cast<Scan>(kF12ScanCode)), HostCommand::None};
  const SDL_Keycode cursor = cursorKeyOfKeypad(keycode, modifiers);
  for (const SpecialKey& k : kSpecialKeys) {
    if (k.keycode != cursor) continue;
    const Scan scan = ctrl && k.with_ctrl ? *k.with_ctrl : k.plain;
    return {keys::special(scan), HostCommand::None};
  }
  return {};
}

std::vector<Key> keysOfText(std::string_view utf8) {
  std::vector<Key> result;
  for (const char c : utf8)
    if (hasGlyph(c)) result.push_back(keys::ordinary(c));
  return result;
}
