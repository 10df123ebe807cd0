// The terminal's fitness for the game: the decision, and the facts read from the system and from
// ncurses' terminal database.
#include "platform/terminal/terminal_fitness.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr std::string_view kDumbTerminal = "dumb";

// A string capability of the terminal set up last: absent (null) or not a string ((char*)-1).
bool hasString(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

std::optional<std::string> terminalUnfitness(const TerminalFacts& facts) {
  if (!facts.output_is_terminal) return "standard output is not a terminal";
  if (!facts.input_is_terminal) return "standard input is not a terminal";
  if (facts.term.empty()) return "TERM is not set, so the terminal's kind is unknown";
  if (facts.term == kDumbTerminal)
    return "the terminal (TERM=dumb) cannot move its cursor or show colours";
  if (!facts.known_to_terminfo) return "the terminal database does not know TERM=" + facts.term;
  if (!facts.addresses_cursor)
    return "the terminal (TERM=" + facts.term + ") cannot move its cursor";
  return std::nullopt;
}

TerminalFacts currentTerminalFacts() {
  TerminalFacts facts;
  facts.input_is_terminal = isatty(STDIN_FILENO) == 1;
  facts.output_is_terminal = isatty(STDOUT_FILENO) == 1;
  const char* term = std::getenv("TERM");
  facts.term = term != nullptr ? term : "";
  if (facts.term.empty()) return facts;
  int error = 0;
  // Only the database entry is read: the terminal is left alone, curses' screen is never used.
  if (setupterm(facts.term.c_str(), STDOUT_FILENO, &error) == OK) {
    facts.known_to_terminfo = true;
    facts.addresses_cursor = hasString("cup");
    del_curterm(cur_term);
  }
  return facts;
}

std::optional<int> databaseColors(const std::string& term) {
  int error = 0;
  if (term.empty() || setupterm(term.c_str(), STDOUT_FILENO, &error) != OK) return std::nullopt;
  const int colors = tigetnum("colors");
  del_curterm(cur_term);
  return colors;
}
