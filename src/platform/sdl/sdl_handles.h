// Owning handles for the SDL objects of the window host, so that every one is released however
// the run ends (the game ends by exception).
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/kit/system/quiet_stderr.h"

// The window could not be opened: there is no display to play on.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One initialised SDL subsystem, shut down again when the handle goes. The libraries SDL tries
// write their own lines while it starts (a Wayland library's "XDG_RUNTIME_DIR is invalid" without
// a display): they mean nothing to a player, who reads the game's line from SDL's error instead.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags), ok_(initQuietly(flags)) {}
  ~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool ok() const { return ok_; }

 private:
  static bool initQuietly(Uint32 flags) {
    const QuietStandardError quiet;
    return SDL_InitSubSystem(flags) == 0;
  }

  Uint32 flags_ = 0;
  bool ok_ = false;
};

struct SdlWindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SdlRendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using SdlWindow = std::unique_ptr<SDL_Window, SdlWindowDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

// An open audio device, closed (and so silenced) when the handle goes.
class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() { close(); }
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  SDL_AudioDeviceID id() const { return id_; }
  bool open() const { return id_ != 0; }
  void reset(SDL_AudioDeviceID id) {
    close();
    id_ = id;
  }
  void close() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    id_ = 0;
  }

 private:
  SDL_AudioDeviceID id_ = 0;
};

// The last SDL error as a text for messages.
inline std::string sdlError() {
  return SDL_GetError();
}
