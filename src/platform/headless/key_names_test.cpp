// Keys files and key names of the script host.
#include "platform/headless/key_names.h"

#include <gtest/gtest.h>

namespace {

// Runs keys text and single keys through parseKeysText, shownInMessage and keyName, and checks
// both the keys and the wording of the errors. A failed parse has to give an empty list along with
// its message. The last test joins the two directions: what keyName writes, parseKeysText must
// read back as the same single key.
TEST(KeyNames, KeysFileCharactersAndNames) {
  std::string error;
  const auto parsed = parseKeysText("a1\r\n<Up><lt>< <F10><Ctrl-C>", error);
  // A '<' not followed by a name up to '>' is an error, so the case above must fail on "< <F10>".
  EXPECT_TRUE(parsed.empty());
  EXPECT_NE(error.find("< "), std::string::npos);

  // `error` still holds the failure from above, so this also checks that a good parse clears it.
  // The \r is dropped and the \n becomes "\r", which leaves nine keys.
  const auto keys = parseKeysText("a1\r\n<Up><lt><F10><Ctrl-C><Space><Enter>", error);
  ASSERT_TRUE(error.empty()) << error;
  const std::vector<Key> expected = {
      "a",    "1", "\r", keys::special(keys::Scan::Up), "<", keys::special(keys::Scan::F10),
      "\x03", " ", "\r"};
  EXPECT_EQ(keys, expected);
}

TEST(KeyNames, UnknownAndUnclosedNamesAreNamedInTheError) {
  std::string error;
  // The two good keys before the bad name are dropped as well.
  EXPECT_TRUE(parseKeysText("ab<Foo>", error).empty());
  EXPECT_NE(error.find("<Foo>"), std::string::npos);
  EXPECT_TRUE(parseKeysText("ab<Up", error).empty());
  EXPECT_NE(error.find("unclosed"), std::string::npos);
}

TEST(KeyNames, TextInMessagesIsShortAndPrintable) {
  const std::string forty(40, 'a');
  // A cut leaves 37 characters before the dots: 34 letters and a four-character escape would make
  // 38, so the escape goes, while 33 and 4 just fit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Foo", "Foo"},
      {forty, forty},
      {forty + "b", std::string(37, 'a') + "..."},
      {"\x1b[2J\x07\x7f\xe9", "\\x1b[2J\\x07\\x7f\\xe9"},
      {"a\\b", "a\\\\b"},
      // A cut never leaves half an escape.
      {std::string(34, 'a') + "\x1b" + forty, std::string(34, 'a') + "..."},
      {std::string(33, 'a') + "\x1b" + forty, std::string(33, 'a') + "\\x1b..."},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(shownInMessage(text), shown) << text;
  std::string error;
  // Nine escapes take 36 of the 37 characters; a tenth would make 40.
  EXPECT_TRUE(parseKeysText("<" + std::string(5'000'000, '\x1b') + ">", error).empty());
  EXPECT_EQ(error, "unknown key name: <" +
                       std::string("\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b...") + ">");
  EXPECT_TRUE(parseKeysText("ok <Up" + std::string(100, '\n'), error).empty());
  EXPECT_EQ(error,
            "unclosed key name: <Up" + std::string("\\x0a\\x0a\\x0a\\x0a\\x0a\\x0a\\x0a\\x0a..."));
}

TEST(KeyNames, EventNamesRoundTripThroughTheKeysFile) {
  const std::vector<std::pair<Key, std::string>> cases = {
      {"a", "a"},
      {"Y", "Y"},
      {" ", "<Space>"},
      {"<", "<lt>"},
      {">", ">"},
      {"\r", "<Enter>"},
      {"\x1b", "<Esc>"},
      {"\t", "<Tab>"},
      {"\b", "<Backspace>"},
      {"\x03", "<Ctrl-C>"},
      {keys::special(keys::Scan::Left), "<Left>"},
      {keys::special(keys::Scan::CtrlEnd), "<Ctrl-End>"},
      {keys::special(keys::Scan::F1), "<F1>"},
  };
  for (const auto& [key, name] : cases) {
    EXPECT_EQ(keyName(key), name);
    std::string error;
    EXPECT_EQ(parseKeysText(name, error), std::vector<Key>{key}) << name;
  }
  EXPECT_EQ(keyName(Key(1, '\x01')), "<0x01>");
}

}  // namespace
