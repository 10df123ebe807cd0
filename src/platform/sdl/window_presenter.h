// The game's window: shows the in-memory screen at 4:3 with black borders, the line entry's
// block cursor over it, and switches between a window and full screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_handles.h"

class WindowPresenter {
 public:
  static constexpr const char* kTitle = "Quorva Roulette";

  // Opens the window at a comfortable size for the desktop; throws NoDisplay when it cannot.
  WindowPresenter();

  // Draws `screen` (blinking parts and the line cursor only when `blink_visible`) and shows it.
  void present(const ScreenServices& screen, bool blink_visible);
  void toggleFullscreen();
  SDL_Window* window() const { return window_.get(); }

 private:
  SDL_Texture* textureFor(int width, int height);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlWindow window_;
  SdlRenderer renderer_;
  SdlTexture texture_;  // the size of the last screen shown (graphics or text mode)
  int texture_width_ = 0;
  int texture_height_ = 0;
  std::vector<std::uint32_t> pixels_;
};
