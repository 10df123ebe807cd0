// Showing the error box.
#include "platform/sdl/error_box.h"

#include <SDL2/SDL_messagebox.h>

#include <atomic>
#include <string_view>

#include "platform/sdl/window_presenter.h"

namespace {

// Shows the error box through SDL's blocking call, with an atomic flag raised before it and
// lowered after it, so that other threads can ask meanwhile.
std::atomic<bool> box_shown{false};

}  // namespace

void showErrorBox(const std::string& message, SDL_Window* window) {
  box_shown.store(true);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, WindowPresenter::kTitle, message.c_str(), window);
  box_shown.store(false);
}

bool errorBoxShown() {
  return box_shown.load();
}
