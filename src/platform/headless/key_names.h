// Keys by name, as the script's keys file writes them and its event log shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

// The key a name in angle brackets stands for ("Enter", "F1", "Ctrl-Left", "lt", ...).
std::optional<Key> keyFromName(std::string_view name);

// The keys of a keys file: each character is one key as typed, a line feed is Enter, a carriage
// return is ignored, and <Name> is a key by name. On an unknown or unclosed name, `error` is set
// to a message naming it and the result is empty.
std::vector<Key> parseKeysText(std::string_view text, std::string& error);

// Text from a file as an error message may show it: at most 40 characters, cut with "...",
// every byte that is not printable ASCII as \xNN and a backslash doubled, so that nothing of it
// can act on the terminal that shows the message.
std::string shownInMessage(std::string_view text);

// A key as the keys file would write it: an ordinary character as itself, Enter as <Enter>, a
// blank as <Space>, '<' as <lt>, other keys by name.
std::string keyName(const Key& key);
