// Which letter a key stands for at a one-key question.
#include "game/answer_keys.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase {
  Key key;
  std::string_view letters;
  std::optional<char> expected;
};

TEST(AnswerLetter, TakesBothCasesOfTheNamedLettersOnly) {
  const AnswerCase cases[] = {
      {"Y", "YN", 'Y'},
      {"y", "YN", 'Y'},
      {"n", "YN", 'N'},
      {"N", "AN", 'N'},
      {"a", "AN", 'A'},
      {"m", "MN", 'M'},
      {"Y", "MN", std::nullopt},  // the music question takes no yes
      {"A", "YN", std::nullopt},
      {"5", "YN", std::nullopt},
      {"\r", "YN", std::nullopt},
      {" ", "YN", std::nullopt},
      {"", "YN", std::nullopt},  // no key waiting
      // Special keys are two characters; their scan code may be a letter's code ('H' is Up,
      // 'N' is keypad plus) and must not count as that letter.
      {keys::special(keys::Scan::Up), "HN", std::nullopt},
      {Key{'\0', 'N'}, "YN", std::nullopt},
      {Key{'\0', 'n'}, "YN", std::nullopt},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(answerLetter(c.key, c.letters), c.expected)
        << "key of " << c.key.size() << " chars '" << c.key << "' for " << c.letters;
  }
}

}  // namespace
