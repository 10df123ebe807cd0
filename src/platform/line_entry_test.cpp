// The line entry's editing keys and the rule that takes the item from a finished line.
#include "platform/line_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using keys::Scan;

const Key kLeft = keys::special(Scan::Left);
const Key kRight = keys::special(Scan::Right);
const Key kHome = keys::special(Scan::Home);
const Key kEnd = keys::special(Scan::End);
const Key kIns = keys::special(Scan::Ins);
const Key kDel = keys::special(Scan::Del);
const Key kCtrlLeft = keys::special(Scan::CtrlLeft);
const Key kCtrlRight = keys::special(Scan::CtrlRight);
const Key kCtrlEnd = keys::special(Scan::CtrlEnd);
const Key kBackspace = keys::ordinary(keys::kBackspace);
const Key kEsc = keys::ordinary(keys::kEsc);
const Key kTab = keys::ordinary(keys::kTab);

// Far longer than any line in the editing table, so those results come from the keys and never
// from the limit.
constexpr std::size_t kLimit = 255;

// Typed text as keys, one per character.
std::vector<Key> typed(const std::string& text) {
  // Each character passes through keys::ordinary unfiltered, so the entry itself decides what it
  // takes.
  std::vector<Key> result;
  for (char c : text) result.push_back(keys::ordinary(c));
  return result;
}

// Joins key runs in typing order. The left side is a copy that grows, so a chain such as
// typed("13") + std::vector{kLeft} + typed("2") leaves its named parts unchanged.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The keys are applied to an empty line in insert mode; `text` and `position` are what they must
// leave behind.
struct EditCase {
  const char* name = "";
  std::vector<Key> keys;
  std::string text;
  std::size_t position = 0;
};

// Cases show by name in test listings.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture holds no state: each case builds its own entry in the test body.
class LineEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditTest, KeysGiveTextAndPosition) {
  LineEntry entry;
  for (const Key& key : GetParam().keys) {
    // No key of the table may end the entry; the assertion stops at the first that does, before
    // the text is compared.
    ASSERT_EQ(applyLineKey(entry, key, kLimit), LineKeyOutcome::Editing);
  }
  EXPECT_EQ(entry.text, GetParam().text);
  EXPECT_EQ(entry.position, GetParam().position);
}

// Positions count the characters before the cursor. TabToNextStop: "ab" stands at 2, Tab enters 8
// - 2 = 6 blanks, and "c" ends at 9. CtrlLeftOverBlanks: two lefts bring 6 to 4, the start of
// "cd", so the jump crosses both blanks and the whole of "ab" to 0. CtrlEnd: three lefts bring 5
// to 2, and the text is cut there. The last argument turns the name into the test's name, so names
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditTest,
    testing::Values(
        EditCase{"Typing", typed("12 ab~"), "12 ab~", 6},
        EditCase{"InsertInMiddle", typed("13") + std::vector{kLeft} + typed("2"), "123", 2},
        EditCase{"OverwriteAfterIns", typed("123") + std::vector{kHome, kIns} + typed("9"), "923",
                 1},
        EditCase{"OverwritePastEndAppends", typed("1") + std::vector{kIns} + typed("23"), "123", 3},
        EditCase{"InsTwiceInsertsAgain", typed("12") + std::vector{kHome, kIns, kIns} + typed("0"),
                 "012", 1},
        EditCase{"Backspace", typed("123") + std::vector{kLeft, kBackspace}, "13", 1},
        EditCase{"BackspaceAtStart", typed("12") + std::vector{kHome, kBackspace}, "12", 0},
        EditCase{"Del", typed("123") + std::vector{kHome, kDel}, "23", 0},
        EditCase{"DelAtEnd", typed("12") + std::vector{kDel}, "12", 2},
        EditCase{"Esc", typed("123") + std::vector{kLeft, kEsc}, "", 0},
        EditCase{"LeftAtStart", std::vector{kLeft, kLeft} + typed("1"), "1", 1},
        EditCase{"RightAtEndAddsBlank", typed("1") + std::vector{kRight, kRight} + typed("2"),
                 "1  2", 4},
        EditCase{"RightInsideMoves", typed("12") + std::vector{kHome, kRight}, "12", 1},
        EditCase{"HomeEnd", typed("123") + std::vector{kHome, kEnd}, "123", 3},
        EditCase{"CtrlLeftToWordStart", typed("ab  cd ef") + std::vector{kCtrlLeft}, "ab  cd ef",
                 7},
        EditCase{"CtrlLeftOverBlanks", typed("ab  cd") + std::vector{kLeft, kLeft, kCtrlLeft},
                 "ab  cd", 0},
        EditCase{"CtrlLeftFromWordMiddle", typed("ab cde") + std::vector{kLeft, kCtrlLeft},
                 "ab cde", 3},
        EditCase{"CtrlRightToNextWord", typed("ab  cd ef") + std::vector{kHome, kCtrlRight},
                 "ab  cd ef", 4},
        EditCase{"CtrlRightLastWordToEnd",
                 typed("ab cd") + std::vector{kHome, kCtrlRight, kCtrlRight}, "ab cd", 5},
        EditCase{"CtrlEnd", typed("12345") + std::vector{kLeft, kLeft, kLeft, kCtrlEnd}, "12", 2},
        EditCase{"TabToNextStop", typed("ab") + std::vector{kTab} + typed("c"), "ab      c", 9},
        EditCase{"TabAtStopGoesAFullStop", std::vector{kTab}, "        ", 8},
        EditCase{"UnknownKeysIgnored",
                 typed("1") + std::vector{keys::special(Scan::Up), keys::special(Scan::F1),
                                          keys::ordinary('\x01'), keys::ordinary('\x7f'),
                                          keys::ordinary('\xe9'), Key{}, Key("ab")},
                 "1", 1}),
    [](const testing::TestParamInfo<EditCase>& test) { return test.param.name; });

// The position starts inside the text, so a key that moved it to either end would show.
TEST(LineEdit, EnterAndBreakEndTheEntryWithoutChangingIt) {
  LineEntry entry{"12", 1, false};
  EXPECT_EQ(applyLineKey(entry, keys::ordinary(keys::kEnter), kLimit), LineKeyOutcome::Entered);
  // The same entry takes Break after Enter: the outcome is returned and not stored, so an ended
  // entry still accepts keys.
  EXPECT_EQ(applyLineKey(entry, keys::ordinary(keys::kBreak), kLimit), LineKeyOutcome::Break);
  EXPECT_EQ(entry.text, "12");
  EXPECT_EQ(entry.position, 1u);
}

TEST(LineEdit, NeverGrowsPastTheLimit) {
  constexpr std::size_t kSmall = 3;
  LineEntry entry;
  // Outcomes are ignored here; "4" and "5" find the line full and are dropped.
  for (const Key& key : typed("12345")) applyLineKey(entry, key, kSmall);
  EXPECT_EQ(entry.text, "123");
  // Neither the right arrow nor Tab lengthens a full line, but overwriting still works.
  for (const Key& key : std::vector{kRight, kTab}) applyLineKey(entry, key, kSmall);
  EXPECT_EQ(entry.text, "123");
  // At position 3 Tab asks for 8 - 3 = 5 blanks and all are dropped, so the position must not run
  // ahead of the text.
  EXPECT_EQ(entry.position, 3u);
  for (const Key& key : std::vector{kHome, kIns, keys::ordinary('9')})
    applyLineKey(entry, key, kSmall);
  // Home and Ins put "9" over the "1"; the length stays 3, which is why a full line allows it.
  EXPECT_EQ(entry.text, "923");
  // A tab near the limit enters only the blanks that fit.
  LineEntry tabbed;
  applyLineKey(tabbed, keys::ordinary('a'), kSmall);
  applyLineKey(tabbed, kTab, kSmall);
  // At position 1 Tab asks for 7 blanks, and only two fit.
  EXPECT_EQ(tabbed.text, "a  ");
}

// A line entry kept to its field: the amount field holds 8 characters, the number and outside
// fields 10.
struct LimitCase {
  // Also serves as the test's name in the listing.
  const char* name = "";
  std::vector<Key> keys;
  std::size_t limit = 0;
  std::string text;
  std::size_t position = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase.
void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

class LineLimitTest : public testing::TestWithParam<LimitCase> {};

// Compares only the final text and position; the outcome of each key is not checked.
TEST_P(LineLimitTest, TheFieldTakesNoMoreThanItsLimit) {
  LineEntry entry;
  for (const Key& key : GetParam().keys) applyLineKey(entry, key, GetParam().limit);
  EXPECT_EQ(entry.text, GetParam().text);
  EXPECT_EQ(entry.position, GetParam().position);
}

// What does not fit is dropped key by key, and later keys still work. EditingAFullLineStillWorks:
// Backspace frees one cell, "x" fills it and "y" is lost. RightArrowBlanksStopAtTheLimit: nine of
// the twelve presses add a blank, and the last three change nothing. TabBlanksStopAtTheLimit:
// position 9 asks for 7 blanks and one fits. InsertIntoAFullLineIsIgnored: the position stays at
// 0, as a refused character does not move it.
INSTANTIATE_TEST_SUITE_P(
    Limits, LineLimitTest,
    testing::Values(
        LimitCase{"HeldDigitFillsTheAmountField", typed(std::string(40, '7')), 8, "77777777", 8},
        LimitCase{"InsertIntoAFullLineIsIgnored",
                  typed("12345678") + std::vector{kHome} + typed("9"), 8, "12345678", 0},
        LimitCase{"EditingAFullLineStillWorks",
                  typed("12345678") + std::vector{kBackspace} + typed("xy"), 8, "1234567x", 8},
        LimitCase{"RightArrowBlanksStopAtTheLimit", typed("1") + std::vector(12, kRight), 10,
                  "1         ", 10},
        LimitCase{"TabBlanksStopAtTheLimit", typed("123456789") + std::vector{kTab}, 10,
                  "123456789 ", 10},
        LimitCase{"EscFreesTheWholeField",
                  typed(std::string(11, 'b')) + std::vector{kEsc} + typed(std::string(11, 'c')), 10,
                  std::string(10, 'c'), 10},
        LimitCase{"NoRoomTakesNothing", typed("12") + std::vector{kTab, kRight}, 0, "", 0}),
    [](const testing::TestParamInfo<LimitCase>& test) { return test.param.name; });

TEST(LineField, LengthIsTheRoomFromTheFirstCharacterToTheLastColumn) {
  struct Case {
    int start_column;
    int last_column;
    std::size_t length;
  };
  // Both ends count, so 10..17 is 17 - 10 + 1 = 8 and 17..17 is 1. A start one past the end gives
  // 0, as does one far past it, and 1..1000 is cut to the longest line.
  const Case cases[] = {
      {10, 17, 8},  // the amount entry: "? " at columns 8 and 9
      {8, 17, 10},  // the number and outside entries: "? " at columns 6 and 7
      {17, 17, 1}, {18, 17, 0}, {30, 17, 0}, {1, 80, 80}, {1, 1000, kLongestLine},
  };
  for (const Case& c : cases) {
    // Names the failing row, as all rows share one expectation.
    SCOPED_TRACE(std::to_string(c.start_column) + ".." + std::to_string(c.last_column));
    EXPECT_EQ(fieldLength(c.start_column, c.last_column), c.length);
  }
}

TEST(LineField, CursorStaysOnTheLastCellOfAFullLine) {
  struct Case {
    std::size_t position;
    std::size_t limit;
    std::optional<std::size_t> cell;
  };
  // With 8 cells a full line has edit position 8, one past the last cell, and the cursor is held
  // on 7. With one cell both positions give 0. A field without cells gives nothing, which differs
  // from cell 0.
  const Case cases[] = {{0, 8, 0}, {5, 8, 5}, {7, 8, 7},           {8, 8, 7},
                        {0, 1, 0}, {1, 1, 0}, {0, 0, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.limit));
    EXPECT_EQ(cursorCell(c.position, c.limit), c.cell);
  }
}

// Has no name: the instantiation below passes no name generator, so GoogleTest numbers these
// cases.
struct ResultCase {
  std::string line;
  std::optional<std::string> result;
};

// The quotes make leading and trailing blanks visible in a listing.
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class LineResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(LineResultTest, TakesTheOneItem) {
  // Comparing optionals keeps a refused line (std::nullopt) apart from an empty item.
  EXPECT_EQ(lineEntryResult(GetParam().line), GetParam().result) << GetParam().line;
}

// Blanks around an unquoted item go but those inside it stay; within quotes they all stay. A quote
// counts only as the first character after the blanks, so a"b" is kept whole, while text or a
// comma after a closing quote refuses the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineResultTest,
    testing::Values(ResultCase{"17", "17"}, ResultCase{"", ""}, ResultCase{"    ", ""},
                    ResultCase{" \t 12  ", "12"}, ResultCase{"a b ", "a b"},
                    ResultCase{"5,6", std::nullopt}, ResultCase{"5,", std::nullopt},
                    ResultCase{",", std::nullopt}, ResultCase{"  , ", std::nullopt},
                    ResultCase{"\"5,6\"", "5,6"}, ResultCase{"  \" a \"  ", " a "},
                    ResultCase{"\"open, ", "open, "}, ResultCase{"\"\"", ""},
                    ResultCase{"\"a\"b", std::nullopt}, ResultCase{"\"a\",b", std::nullopt},
                    ResultCase{"\"a\",", std::nullopt}, ResultCase{"a\"b\"", "a\"b\""}));

}  // namespace
