// Whether a window manager looks after the window's full-screen state.
#pragma once

#include <SDL2/SDL_video.h>

// On X a full-screen request is a message to the window manager; without one (a bare X server, a
// kiosk session) nothing answers it. Other video systems always answer.
bool windowManagerDoesFullscreen(SDL_Window* window);
