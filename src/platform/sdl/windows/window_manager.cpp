// Windows: the desktop's own window manager is always there to take a full-screen request.
#include "platform/sdl/window_manager.h"

bool windowManagerDoesFullscreen(SDL_Window*) {
  return true;
}
