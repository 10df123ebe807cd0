// Whether the game can be played in the terminal it was started from, and if not, why not.
#pragma once

#include <optional>
#include <string>

struct TerminalFacts {
  bool input_is_terminal = false;
  bool output_is_terminal = false;
  std::string term;                // the TERM variable
  bool known_to_terminfo = false;  // the terminal database describes TERM
  bool addresses_cursor = false;   // it can move its cursor to any cell
};

// Empty when the game can be played; otherwise the reason, to follow "cannot play in the
// terminal: ".
std::optional<std::string> terminalUnfitness(const TerminalFacts& facts);

// The facts of standard input and output and of TERM, looked up in the terminal database.
TerminalFacts currentTerminalFacts();

// The colour count of TERM's entry in the terminal database (-1 when it names none: no colours);
// none when the database does not know TERM.
std::optional<int> databaseColors(const std::string& term);
