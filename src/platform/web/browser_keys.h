// How the page's key presses become the game's keys. The browser names a key by its
// KeyboardEvent.key ("a", "Enter", "ArrowLeft", ...) with the modifiers held; a press that is the
// game's is taken (and the browser's own action for it suppressed), any other press is left to
// the browser (its full-screen key, its shortcuts, and the function keys it uses that the game
// would take only as "any key"). Tab is the game's only at a line entry, where it enters blanks;
// elsewhere it moves the page's focus, so that the keyboard reaches the sound button.
#pragma once

#include <optional>
#include <string_view>

#include "platform/key.h"

// The modifier bits the page passes with each press.
namespace browser_modifiers {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
inline constexpr int kMeta = 8;
}  // namespace browser_modifiers

std::optional<Key> gameKeyOfBrowserKey(std::string_view key, int modifiers, bool at_line_entry);
