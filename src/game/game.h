// The game: its state, the three facades it reaches the platform through, and its operations.
// Each operation is defined in the file named for its group.
#pragma once

#include <deque>

#include "game/game_state.h"
#include "platform/music_player.h"
#include "platform/screen_services.h"
#include "platform/system_services.h"

struct Game {
  Game(ScreenServices& screen_services, SystemServices& system_services, MusicPlayer& music_player)
      : screen(screen_services), system(system_services), music(music_player) {}

  GameState state;
  ScreenServices& screen;
  SystemServices& system;
  MusicPlayer& music;
  // Departure: winning numbers to produce instead of the drawn ones, in order (1..38), for scripted
  // runs; each replaces the number after the draw, so that a rigged run spins as an unrigged one.
  std::deque<int> riggedNumbers;
};

// Round cycle (game/round_cycle.cpp).
[[noreturn]] void runGame(Game& game);
void startGame(Game& game);
void playRound(Game& game);
void pickWinningNumber(Game& game);
void playSpinTune(Game& game);
void clearWideArea(Game& game, int first_row, int last_row);

// Opening screens (game/opening_screens.cpp).
void showWelcome(Game& game);
void anyKeyPrompt(Game& game);
void chooseColorScheme(Game& game);
void chooseMusic(Game& game);

// Game end (game/game_end.cpp).
[[noreturn]] void endGame(Game& game);

// Picture files and table drawing (table/picture_files.cpp, table/table_drawing.cpp).
void loadWheelImages(Game& game);
void loadBoard(Game& game);
void redrawTable(Game& game);
void clearMessageBox(Game& game, int first_row, int last_row);

// Bet markers (table/bet_markers.cpp).
void drawChip(Game& game, int x, int y, int circles, int color);
void drawInsideMarker(Game& game);
void drawOutsideMarker(Game& game, int outside_index);

// Wheel spin (table/wheel_spin.cpp).
void spinWheel(Game& game);

// Betting (betting/bet_entry.cpp, number_traits.cpp, settlement.cpp, let_it_ride.cpp).
void takeBets(Game& game);
void computeNumberTraits(Game& game);
void settleRound(Game& game);
void offerLetItRide(Game& game);
