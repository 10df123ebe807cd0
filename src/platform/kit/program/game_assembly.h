// The one place where the facades and the game are put together on a host and played: every
// program (the window, the terminal, the page, the script host) runs the game through it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/game.h"
#include "platform/host/host_contract.h"
#include "platform/key_buffer.h"

// The exit status of a run that failed (a picture file missing or broken).
inline constexpr int kFailureStatus = 1;

struct GameSetup {
  std::size_t type_ahead_keys = KeyBuffer::kUnlimited;
  std::vector<int> rigged_numbers;  // the winning numbers of the first spins, for tests
};

// The game on a host: its music player, its system services and the game itself.
class AssembledGame {
 public:
  AssembledGame(ScreenServices& screen, SystemHost& host, SpeakerHost& speaker,
                const GameSetup& setup = {});

  MusicPlayer& music() { return music_; }
  SystemServices& system() { return system_; }
  Game& game() { return game_; }

  // Runs `play` (by default the whole game) to its end and returns the exit status: the one the
  // game or the host ended with, or kFailureStatus once the host was told why it failed. What
  // else a host throws (a script's end) goes on to the caller.
  int run(const std::function<void(Game&)>& play = runGame);

 private:
  SystemHost& host_;
  MusicPlayer music_;
  SystemServices system_;
  Game game_;
};

// Puts the game together on `host` and `speaker`, plays it (by default whole) and returns the
// exit status.
int playGame(ScreenServices& screen, SystemHost& host, SpeakerHost& speaker,
             const GameSetup& setup = {}, const std::function<void(Game&)>& play = runGame);
