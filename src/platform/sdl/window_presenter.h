// The game's window: shows the in-memory screen at 4:3 with black borders, scaled evenly, the line
// entry's block cursor over it, and switches between a window and full screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit/window_geometry.h"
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
  // A texture of `size`, made again only when the size changes.
  struct SizedTexture {
    SdlTexture texture;
    PixelSize size;
  };
  SDL_Texture* textureFor(SizedTexture& slot, PixelSize size, int access, SDL_ScaleMode scaling);
  void drawEvenly(PixelSize source, const PixelRect& area);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlWindow window_;
  SdlRenderer renderer_;
  SizedTexture screen_texture_;  // the screen at its own size (graphics or text mode)
  SizedTexture enlarged_;        // the screen enlarged by whole factors, filtered into the window
  std::vector<std::uint32_t> pixels_;
  // Full screen without a window manager: the window itself covers the display, and this is
  // where it was before.
  bool covering_display_ = false;
  PixelRect windowed_place_;
};
