// What the test site adds to the game.
// Departure: only the test site (the site everyone gets has not) has the winning numbers
// rigged from the page's address, ?numbers=17,35, as roulette-script's --numbers rigs them, so that
// a browser test can compare the page with a scripted run.
#pragma once

#include <vector>

#include "game/game_state.h"

// The test site also exports web_test_forget_file(name), which takes a built-in file away before
// the game starts, and web_test_spin_turns(), the turns of the spin drawn last, for the figures of
// scripts/measure-web.

// The numbers the address asks for, or none when it asks for none or for something invalid.
std::vector<int> riggedNumbersFromPage();
// The game whose spins web_test_spin_turns() tells, for as long as it lives.
void watchGameForTests(const GameState& state);
