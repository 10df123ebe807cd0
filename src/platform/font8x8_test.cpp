// The font: every printable glyph can be told apart from the others, since the script host reads
// text back from the pixels.
#include "platform/font8x8.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr char kFirst = 32;
constexpr char kLast = 126;

bool isEmpty(const std::array<std::uint8_t, 8>& rows) {
  for (auto bits : rows) {
    if (bits != 0) return false;
  }
  return true;
}

TEST(Font8x8, EveryPrintableGlyphIsDistinctAndOnlyTheBlankIsEmpty) {
  std::map<std::array<std::uint8_t, 8>, char> seen;
  for (char ch = kFirst; ch <= kLast; ++ch) {
    const auto& rows = glyph(ch);
    EXPECT_EQ(isEmpty(rows), ch == ' ') << "glyph of '" << ch << "'";
    const auto [where, inserted] = seen.emplace(rows, ch);
    EXPECT_TRUE(inserted) << "'" << ch << "' looks like '" << where->second << "'";
  }
}

TEST(Font8x8, CharactersWithoutAGlyphShowTheQuestionMark) {
  for (char ch : {'\0', '\n', '\x1f', '\x7f', static_cast<char>(0xC8)})
    EXPECT_EQ(glyph(ch), glyph('?')) << static_cast<int>(ch);
}

}  // namespace
