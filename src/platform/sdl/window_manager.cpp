// Asking the X server whether a window manager that follows the desktop conventions is running.
#include "platform/sdl/window_manager.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace {

// The window named by `property` on `window`, if it holds one.
std::optional<Window> windowProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  constexpr int kWindowFormat = 32;
  std::optional<Window> found;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      type == XA_WINDOW && format == kWindowFormat && count == 1 && data != nullptr)
    found = *reinterpret_cast<Window*>(data);
  if (data != nullptr) XFree(data);
  return found;
}

// A check window left behind by a manager that has gone is an error on the server: ignored here,
// where Xlib's default handler would end the game.
int ignoreError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

bool windowManagerDoesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  Display* display = info.info.x11.display;
  // A running manager names its check window on the root, and the check window names itself.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XSync(display, False);
  const auto previous = XSetErrorHandler(ignoreError);
  const std::optional<Window> named = windowProperty(display, DefaultRootWindow(display), check);
  const bool running = named && windowProperty(display, *named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return running;
}
