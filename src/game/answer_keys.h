// One-key answers: which letter a key stands for, and the polling loops that wait for one.
#pragma once

#include <optional>
#include <string_view>

#include "platform/key.h"

class SystemServices;

// The upper-case letter of `letters` that `key` stands for, either case; nothing for any other
// key, function and cursor keys included (they are two characters long).
std::optional<char> answerLetter(const Key& key, std::string_view letters);

// Polls until a key stands for one of the upper-case `letters` and returns that letter; every
// other key is read and dropped.
char waitForLetter(SystemServices& system, std::string_view letters);

// Polls until any key at all arrives; the key is dropped.
void waitForAnyKey(SystemServices& system);
