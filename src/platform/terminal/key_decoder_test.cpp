// The terminal's bytes as the game's keys.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/headless/key_names.h"

namespace {

using Clock = KeyDecoder::Clock;
using keys::Scan;

// The keys of the inputs, by the names the script host's keys files use, one after another.
std::string names(const std::vector<TerminalInput>& inputs) {
  std::string out;
  for (const TerminalInput& input : inputs) {
    if (const Key* key = std::get_if<Key>(&input))
      out += keyName(*key);
    else if (std::holds_alternative<SoundKey>(input))
      out += "{sound}";
    else
      out += "{answer}";
  }
  return out;
}

std::string decodeAll(std::string_view bytes, std::vector<KeyString> database_keys = {}) {
  KeyDecoder decoder(std::move(database_keys));
  const Clock::time_point t0{};
  std::vector<TerminalInput> inputs = decoder.feed(bytes, t0);
  const std::vector<TerminalInput> late = decoder.expire(t0 + key_decoding::kEscapeWaitMs);
  inputs.insert(inputs.end(), late.begin(), late.end());
  return names(inputs);
}

TEST(KeyDecoder, EveryKeyOfTheGame) {
  const struct {
    const char* bytes;
    const char* keys;
  } cases[] = {
      {"aZ7 ?", "aZ7<Space>?"},
      {"\r", "<Enter>"},
      {"\n", "<Enter>"},  // a terminal that sends line feeds for Enter
      {"\x7f", "<Backspace>"},
      {"\b", "<Backspace>"},
      {"\t", "<Tab>"},
      {"\x03", "<Ctrl-C>"},  // the game's break key, not a signal
      {"\x1b", "<Esc>"},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", "<Up><Down><Right><Left>"},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", "<Up><Down><Right><Left>"},  // application cursor keys
      {"\x1b[H\x1b[F\x1bOH\x1bOF", "<Home><End><Home><End>"},
      {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", "<Home><End><Home><End>"},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "<Ins><Del><PgUp><PgDn>"},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", "<F1><F2><F3><F4>"},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", "<F1><F2><F3><F4><F5>"},
      {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "<F6><F7><F8><F9><F10>"},
      {"\x1b[[A\x1b[[E", "<F1><F5>"},  // the Linux console
      {"\x1b[1;5D\x1b[1;5C\x1b[1;5F", "<Ctrl-Left><Ctrl-Right><Ctrl-End>"},
      {"\x1b[4;5~\x1b[8^", "<Ctrl-End><Ctrl-End>"},            // Ctrl+End of tmux and rxvt
      {"\x1bOd\x1bOc", "<Ctrl-Left><Ctrl-Right>"},             // rxvt's Ctrl with arrows
      {"\x1b[1;2D\x1b[1;3C\x1b[1;2H", "<Left><Right><Home>"},  // Shift and Alt change nothing
      {"\x1b[1;2P\x1b[Z", "<F1><Tab>"},
      {"\x1bOM", "<Enter>"},  // the keypad's Enter in application mode
      {"\x1bx", "<Esc>x"},    // Alt+x, or Esc typed just before x
      {"\x1b\x1b[A", "<Esc><Up>"},
      {"\x1b[", "<Esc>["},  // Esc then '[', nothing after it
      {"\x1bO", "<Esc>O"},
      {"\x1b[12", "<Esc>[12"},         // a sequence cut short is what was typed
      {"\xc3\xa9x\xe2\x82\xac", "x"},  // characters the font cannot show are no keys
      {"\x1b[200~", ""},               // unknown sequences are dropped whole
      {"\x1b[I\x1b[O", ""},            // focus reports
      // st outside keypad transmit mode: Delete, Insert and Ctrl+End; F1 keeps its own form.
      {"\x1b[P\x1b[4h\x1b[J\x1b[1;2P", "<Del><Ins><Ctrl-End><F1>"},
      {"\x1bOp\x1bOy\x1bOn\x1bOk\x1bOM", "09.+<Enter>"},  // the keypad in application mode
      {"\x1bm\x1bM", "{sound}{sound}"},                   // Alt+M
      {"\x1b\r\x1b\n", ""},                               // Alt+Enter: no full screen here
      // A sequence cut off by the next one (typed ahead over a slow link) is dropped whole.
      {"\x1bO\x1b[D", "<Left>"},
      {"\x1b[[\x1b[D", "<Left>"},
      {"\x1b[\x1b[D", "<Left>"},
      {"\x1b[1;\x1b[D", "<Left>"},
      {"\x1b[1;5\x1bOC", "<Right>"},
      {"\x1bO\x1b", "<Esc>"},  // and a lone Esc after it is still the Esc key
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodeAll(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, TheTerminalDatabasesKeyStringsComeFirst) {
  const std::vector<KeyString> database = {
      {"\x1b[P", keys::special(Scan::F1)},     // a terminal whose F1 is st's Delete
      {"\x1b[25~", keys::special(Scan::Del)},  // a number the common forms do not know
      {"\x1b"
       "5",
       keys::special(Scan::Home)},  // not the shape of a sequence at all
  };
  const struct {
    const char* bytes;
    const char* keys;
  } cases[] = {
      {"\x1b[P\x1b[25~\x1b"
       "5",
       "<F1><Del><Home>"},
      {"\x1b[4h\x1b[3~\x1b"
       "6",
       "<Ins><Del><Esc>6"},   // the common forms stay
      {"\x1b[2", "<Esc>[2"},  // cut short: typed, as any
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodeAll(c.bytes, database), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, FunctionKeysBeyondTenAndControlLetters) {
  KeyDecoder decoder;
  const auto inputs = decoder.feed("\x1b[23~\x1b[24~\x01", Clock::time_point{});
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(std::get<Key>(inputs[0]), keys::special(static_cast<Scan>(key_decoding::kF11ScanCode)));
  EXPECT_EQ(std::get<Key>(inputs[1]), keys::special(static_cast<Scan>(key_decoding::kF12ScanCode)));
  EXPECT_EQ(std::get<Key>(inputs[2]), keys::ordinary('\x01'));
}

TEST(KeyDecoder, LoneEscWaitsOnlyBriefly) {
  KeyDecoder decoder;
  const Clock::time_point t0{};
  EXPECT_FALSE(decoder.deadline());
  EXPECT_TRUE(decoder.feed("\x1b", t0).empty());
  ASSERT_TRUE(decoder.deadline());
  EXPECT_EQ(*decoder.deadline(), t0 + key_decoding::kEscapeWaitMs);
  EXPECT_TRUE(decoder.expire(t0 + key_decoding::kEscapeWaitMs / 2).empty());
  EXPECT_EQ(names(decoder.expire(t0 + key_decoding::kEscapeWaitMs)), "<Esc>");
  EXPECT_FALSE(decoder.deadline());
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
  KeyDecoder decoder;
  const Clock::time_point t0{};
  EXPECT_EQ(names(decoder.feed("a\x1b", t0)), "a");
  EXPECT_EQ(names(decoder.feed("[1;", t0 + std::chrono::milliseconds(5))), "");
  EXPECT_EQ(names(decoder.feed("5C\xc3", t0 + std::chrono::milliseconds(10))), "<Ctrl-Right>");
  EXPECT_EQ(names(decoder.feed("\xa9"
                               "b",
                               t0 + std::chrono::milliseconds(15))),
            "b");
  EXPECT_FALSE(decoder.deadline());
}

TEST(KeyDecoder, TerminalAnswersAmongKeys) {
  KeyDecoder decoder;
  const auto inputs = decoder.feed("a\x1b[?62;4;22cb\x1b[6;16;8t", Clock::time_point{});
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(std::get<Key>(inputs[0]), "a");
  const auto& attributes = std::get<DeviceAttributes>(inputs[1]);
  EXPECT_TRUE(attributes.has(4));
  EXPECT_TRUE(attributes.has(22));
  EXPECT_FALSE(attributes.has(62));  // the class, not an attribute
  EXPECT_EQ(std::get<Key>(inputs[2]), "b");
  EXPECT_EQ(std::get<CellSizeReport>(inputs[3]), (CellSizeReport{8, 16}));
  EXPECT_FALSE((DeviceAttributes{{1, 2}}.has(4)));  // tmux: no sixel
}

}  // namespace
