// Whether the game can be played in the terminal it was started from, and if not, why not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

// Departure: what the terminal database says of the keyboard is used: the keypad's transmit mode
// (`smkx`, under which the editing keys send the strings the database lists) and its end (`rmkx`),
// and those strings.
struct TerminalKeys {
  std::string transmit_on;
  std::string transmit_off;
  std::vector<KeyString> strings;
};

struct TerminalFacts {
  bool input_is_terminal = false;
  bool output_is_terminal = false;
  std::string term;                // the TERM variable
  bool known_to_terminfo = false;  // the terminal database describes TERM
  bool addresses_cursor = false;   // it can move its cursor to any cell
  // The database entry's keys: TERM's own, or xterm's for a TERM the database does not know.
  TerminalKeys keys;
};

// Empty when the game can be played; otherwise the reason, to follow "cannot play in the
// terminal: ". A TERM the database does not know plays as an xterm-compatible terminal.
std::optional<std::string> terminalUnfitness(const TerminalFacts& facts);

// What the player is told after a game played in a fit terminal, if anything: that it was taken
// for an xterm-compatible one.
std::optional<std::string> terminalNote(const TerminalFacts& facts);

// The facts of a terminal of kind `term`, looked up in the terminal database.
TerminalFacts terminalFactsOf(std::string term, bool input_is_terminal, bool output_is_terminal);
// The facts of standard input and output and of TERM.
TerminalFacts currentTerminalFacts();

// The colour count of TERM's entry in the terminal database (-1 when it names none: no colours);
// none when the database does not know TERM.
std::optional<int> databaseColors(const std::string& term);
