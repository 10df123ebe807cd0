// The game's window: shows the in-memory screen at 4:3 with black borders, scaled evenly, the line
// entry's block cursor over it, and switches between a window and full screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/picture/even_scaler.h"
#include "platform/kit/picture/window_geometry.h"
#include "platform/screen_services.h"
#include "platform/sdl/sdl_handles.h"

class WindowPresenter {
 public:
  static constexpr const char* kTitle = "Quorva Roulette";
  // The title while the player has switched the sound off.
  static constexpr const char* kTitleSoundOff = "Quorva Roulette (sound off)";

  // Opens the window at a comfortable size for the desktop; throws NoDisplay when it cannot.
  WindowPresenter();

  // Draws `screen` (blinking parts and the line cursor only when `blink_visible`) and shows it.
  void present(const ScreenServices& screen, bool blink_visible);
  void toggleFullscreen();
  void showSoundOff(bool sound_off);
  SDL_Window* window() const { return window_.get(); }

 private:
  // The streaming texture the scaled picture is written into, made again when the area changes.
  SDL_Texture* textureFor(PixelSize size);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlWindow window_;
  SdlRenderer renderer_;
  SdlTexture texture_;  // the picture area's size: the renderer copies it without scaling
  PixelSize texture_size_;
  std::vector<std::uint32_t> pixels_;  // the screen at its own size (graphics or text mode)
  EvenScaler scaler_;
  // Full screen without a window manager: the window itself covers the display, and this is
  // where it was before.
  bool covering_display_ = false;
  PixelRect windowed_place_;
};
