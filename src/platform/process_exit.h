// The ways the process ends, carried to main() by exception so that every destructor runs
// (the sound device closes, the script host writes its last snapshot).
#pragma once

#include <stdexcept>
#include <string>

// A failure of the platform (a picture file missing or broken): exit status 1, message on stderr.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The end of the process asked for by the game (exitProgram) or by the player closing the window.
struct ProgramExit {
  int status = 0;
};
