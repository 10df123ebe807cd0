// The end of the game when its X display goes.
#include "platform/sdl/display_loss.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <string_view>

namespace {

constexpr std::string_view kDisplayGone = "roulette: the display went away\n";
constexpr int kDisplayGoneStatus = 1;

// Departure: a lost display ends the game with a line of its own, as a player can read it.
// Xlib ends the process when this returns, and nothing may be drawn or closed on a connection
// that is gone: the line is written and the process ends here, at once.
int onDisplayGone(Display*) {
  const ssize_t written = ::write(STDERR_FILENO, kDisplayGone.data(), kDisplayGone.size());
  static_cast<void>(written);
  ::_exit(kDisplayGoneStatus);
}

}  // namespace

void endGameWhenDisplayGoes() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "x11") XSetIOErrorHandler(onDisplayGone);
}
