// When the terminal will not do, the player is told why.
#include "platform/terminal/terminal_fitness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TerminalFitness, ReasonsInOrder) {
  // The values follow the field order of TerminalFacts: input before output, then TERM, known to
  // the database, cursor addressing, keys.
  const TerminalFacts fit{true, true, "xterm-256color", true, true, {}};
  EXPECT_EQ(terminalUnfitness(fit), std::nullopt);
  // Rows with several faults pin the order of the checks. With neither stream a terminal, output
  // is named; "dumb" also lacks cursor addressing but gets its own message.
  const struct {
    TerminalFacts facts;
    const char* reason;
  } cases[] = {
      {{true, false, "xterm", true, true, {}}, "standard output is not a terminal"},
      {{false, false, "xterm", true, true, {}}, "standard output is not a terminal"},
      {{false, true, "xterm", true, true, {}}, "standard input is not a terminal"},
      {{true, true, "", false, false, {}}, "TERM is not set, so the terminal's kind is unknown"},
      {{true, true, "dumb", true, false, {}},
       "the terminal (TERM=dumb) cannot move its cursor or show colours"},
      {{true, true, "glass", true, false, {}}, "the terminal (TERM=glass) cannot move its cursor"},
  };
  for (const auto& c : cases) EXPECT_EQ(terminalUnfitness(c.facts), c.reason) << c.facts.term;
}

TEST(TerminalFitness, AnUnknownTerminalPlaysAsXtermAndIsToldSo) {
  // Cursor addressing is false here too, yet the terminal is fit: that fact counts only when the
  // database knows TERM.
  const TerminalFacts unknown{true, true, "xterm-ghostty", false, false, {}};
  EXPECT_EQ(terminalUnfitness(unknown), std::nullopt);
  EXPECT_EQ(terminalNote(unknown),
            "played as an xterm-compatible terminal: the terminal database does not know "
            "TERM=xterm-ghostty");
  EXPECT_EQ(terminalNote({true, true, "xterm-256color", true, true, {}}), std::nullopt);
}

}  // namespace

namespace {

// Bytes and key must both match, so a string listed under another key does not count.
bool listsKey(const TerminalKeys& keys, std::string_view bytes, const Key& key) {
  return std::find(keys.strings.begin(), keys.strings.end(), KeyString{std::string(bytes), key}) !=
         keys.strings.end();
}

TEST(TerminalFitness, KeysFromTheDatabaseAndXtermsForAnUnknownTerminal) {
  using keys::Scan;
  // The facts come from the terminal database of the machine running the test. TERM's own entry is
  // tried first, and xterm's is read only if that lookup fails.
  for (const char* term : {"xterm", "xterm-ghostty"}) {
    const TerminalFacts facts = terminalFactsOf(term, true, true);
    EXPECT_EQ(facts.keys.transmit_on, "\x1b[?1h\x1b=") << term;
    EXPECT_EQ(facts.keys.transmit_off, "\x1b[?1l\x1b>") << term;
    EXPECT_TRUE(listsKey(facts.keys, "\x1b[3~", keys::special(Scan::Del))) << term;
    // The arrow is expected in the form sent in transmit mode, Esc O D, not Esc [ D.
    EXPECT_TRUE(listsKey(facts.keys, "\x1bOD", keys::special(Scan::Left))) << term;
    // An extended name of the database.
    EXPECT_TRUE(listsKey(facts.keys, "\x1b[1;5F", keys::special(Scan::CtrlEnd))) << term;
  }
  // The Linux console has no keypad transmit mode, and its own F1.
  const TerminalFacts linux_console = terminalFactsOf("linux", true, true);
  // A capability the entry lacks is stored as an empty string.
  EXPECT_EQ(linux_console.keys.transmit_on, "");
  EXPECT_TRUE(listsKey(linux_console.keys, "\x1b[[A", keys::special(Scan::F1)));
}

}  // namespace
