// The message box of a fatal error, which a stop signal must be able to take down: SDL shows it
// from a child process on X and waits for that child, deaf to anything else.
#pragma once

#include <SDL2/SDL_video.h>

#include <string>

// Shows `message` over `window` until the player closes the box.
void showErrorBox(const std::string& message, SDL_Window* window);

// Any thread: whether a box is up.
bool errorBoxShown();

// Any thread: takes the box down (the child that shows it ends at once).
void closeErrorBox();
