// The terminal's fitness for the game: the decision, and the facts read from the system and from
// ncurses' terminal database.
#include "platform/terminal/terminal_fitness.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr std::string_view kDumbTerminal = "dumb";
// Departure: a TERM the database does not know is played as xterm: nearly every terminal emulator
// of today (kitty, foot, WezTerm, Ghostty) answers to xterm's sequences.
constexpr const char* kCompatibleTerminal = "xterm";

// The editing, cursor and function keys whose strings the database lists, with the extended
// names of Ctrl with End and the arrows.
struct KeyCapability {
  const char* name = nullptr;
  Key key;
};

const std::vector<KeyCapability>& keyCapabilities() {
  using keys::Scan;
  using keys::special;
  static const std::vector<KeyCapability> table = {
      {"kdch1", special(Scan::Del)},       {"kich1", special(Scan::Ins)},
      {"khome", special(Scan::Home)},      {"kend", special(Scan::End)},
      {"kpp", special(Scan::PgUp)},        {"knp", special(Scan::PgDn)},
      {"kcuu1", special(Scan::Up)},        {"kcud1", special(Scan::Down)},
      {"kcub1", special(Scan::Left)},      {"kcuf1", special(Scan::Right)},
      {"kEND5", special(Scan::CtrlEnd)},   {"kLFT5", special(Scan::CtrlLeft)},
      {"kRIT5", special(Scan::CtrlRight)}, {"kf1", special(Scan::F1)},
      {"kf2", special(Scan::F2)},          {"kf3", special(Scan::F3)},
      {"kf4", special(Scan::F4)},          {"kf5", special(Scan::F5)},
      {"kf6", special(Scan::F6)},          {"kf7", special(Scan::F7)},
      {"kf8", special(Scan::F8)},          {"kf9", special(Scan::F9)},
      {"kf10", special(Scan::F10)},        {"kent", keys::ordinary(keys::kEnter)},
  };
  return table;
}

// A string capability of the terminal set up last: absent (null) or not a string ((char*)-1).
bool hasString(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

std::string stringOf(const char* name) {
  return hasString(name) ? std::string(tigetstr(name)) : std::string();
}

// The keys of the terminal set up last: only strings that start a sequence (an Esc and more), so
// that no entry can take an ordinary key or the lone Esc.
TerminalKeys keysOfEntry() {
  TerminalKeys keys;
  keys.transmit_on = stringOf("smkx");
  keys.transmit_off = stringOf("rmkx");
  for (const KeyCapability& capability : keyCapabilities()) {
    const std::string bytes = stringOf(capability.name);
    if (bytes.size() >= 2 && bytes[0] == keys::kEsc)
      keys.strings.push_back({bytes, capability.key});
  }
  return keys;
}

}  // namespace

std::optional<std::string> terminalUnfitness(const TerminalFacts& facts) {
  if (!facts.output_is_terminal) return "standard output is not a terminal";
  if (!facts.input_is_terminal) return "standard input is not a terminal";
  if (facts.term.empty()) return "TERM is not set, so the terminal's kind is unknown";
  if (facts.term == kDumbTerminal)
    return "the terminal (TERM=dumb) cannot move its cursor or show colours";
  if (facts.known_to_terminfo && !facts.addresses_cursor)
    return "the terminal (TERM=" + facts.term + ") cannot move its cursor";
  return std::nullopt;
}

std::optional<std::string> terminalNote(const TerminalFacts& facts) {
  if (facts.known_to_terminfo) return std::nullopt;
  return "played as an xterm-compatible terminal: the terminal database does not know TERM=" +
         facts.term;
}

TerminalFacts terminalFactsOf(std::string term, bool input_is_terminal, bool output_is_terminal) {
  TerminalFacts facts;
  facts.input_is_terminal = input_is_terminal;
  facts.output_is_terminal = output_is_terminal;
  facts.term = std::move(term);
  if (facts.term.empty()) return facts;
  int error = 0;
  // Only the database entry is read: the terminal is left alone, curses' screen is never used.
  if (setupterm(facts.term.c_str(), STDOUT_FILENO, &error) == OK) {
    facts.known_to_terminfo = true;
    facts.addresses_cursor = hasString("cup");
    facts.keys = keysOfEntry();
    del_curterm(cur_term);
  } else if (setupterm(kCompatibleTerminal, STDOUT_FILENO, &error) == OK) {
    facts.keys = keysOfEntry();
    del_curterm(cur_term);
  }
  return facts;
}

TerminalFacts currentTerminalFacts() {
  const char* term = std::getenv("TERM");
  return terminalFactsOf(term != nullptr ? term : "", isatty(STDIN_FILENO) == 1,
                         isatty(STDOUT_FILENO) == 1);
}

std::optional<int> databaseColors(const std::string& term) {
  int error = 0;
  if (term.empty() || setupterm(term.c_str(), STDOUT_FILENO, &error) != OK) return std::nullopt;
  const int colors = tigetnum("colors");
  del_curterm(cur_term);
  return colors;
}
