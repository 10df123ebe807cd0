// Putting the game together and running it to its end.
#include "platform/kit/program/game_assembly.h"

#include <exception>
#include <optional>

#include "platform/process_exit.h"

AssembledGame::AssembledGame(ScreenServices& screen, SystemHost& host, SpeakerHost& speaker,
                             const GameSetup& setup)
    : host_(host),
      music_(speaker),
      system_(host, screen, music_, setup.type_ahead_keys),
      game_(screen, system_, music_) {
  game_.riggedNumbers.assign(setup.rigged_numbers.begin(), setup.rigged_numbers.end());
}

int AssembledGame::run(const std::function<void(Game&)>& play) {
  try {
    play(game_);
  } catch (const ProgramExit& exit) {
    return exit.status;
  } catch (const std::exception& e) {
    // A platform failure (FatalError) or any other failure of the platform below the game.
    host_.reportFailure(e.what());
    return kFailureStatus;
  }
  return 0;
}

int playGame(ScreenServices& screen, SystemHost& host, SpeakerHost& speaker, const GameSetup& setup,
             const std::function<void(Game&)>& play) {
  std::optional<AssembledGame> assembled;
  try {
    assembled.emplace(screen, host, speaker, setup);
  } catch (const std::exception& e) {
    host.reportFailure(e.what());
    return kFailureStatus;
  }
  return assembled->run(play);
}
