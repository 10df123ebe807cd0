// One-key answers: which letter a key stands for, and the polling loops that wait for one.
#include "game/answer_keys.h"

#include <cctype>

#include "platform/system_services.h"

std::optional<char> answerLetter(const Key& key, std::string_view letters) {
  if (key.size() != 1) return std::nullopt;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (letters.find(upper) == std::string_view::npos) return std::nullopt;
  return upper;
}

char waitForLetter(SystemServices& system, std::string_view letters) {
  for (;;) {
    if (const auto letter = answerLetter(system.pollKey(), letters)) return *letter;
  }
}

void waitForAnyKey(SystemServices& system) {
  while (system.pollKey().empty()) {
  }
}
