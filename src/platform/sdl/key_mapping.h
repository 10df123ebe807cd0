// How the window's key events become the game's keys: typed characters come as text, control and
// special keys from key presses; a few presses are the host's own (full screen, sound).
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/key.h"

enum class HostCommand { None, ToggleFullscreen, ToggleSound };

struct KeyDownMeaning {
  std::optional<Key> key;  // the key for the game, if the press is one
  HostCommand command = HostCommand::None;
  friend bool operator==(const KeyDownMeaning&, const KeyDownMeaning&) = default;
};

// A key press with its modifiers. Printable characters are not taken here but from the text
// events (so that layout, Shift and dead keys are honoured); a press that gives only text, or
// nothing the game knows, has no meaning.
KeyDownMeaning meaningOfKeyDown(SDL_Keycode keycode, std::uint16_t modifiers);

// The game's keys for a text event (UTF-8): each printable ASCII character is one key; other
// characters cannot be shown by the game's font and give none.
std::vector<Key> keysOfText(std::string_view utf8);
