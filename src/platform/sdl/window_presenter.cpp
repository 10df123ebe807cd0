// Drawing the screen into the window.
#include "platform/sdl/window_presenter.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/kit/picture/screen_render.h"
#include "platform/screen_colors.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/window_manager.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::array<std::string_view, 2> kInvisibleVideoDrivers{"offscreen", "dummy"};

std::uint32_t argb(Rgb c) {
  constexpr int kRedShift = 16;
  constexpr int kGreenShift = 8;
  return kOpaque | (std::uint32_t{c.r} << kRedShift) | (std::uint32_t{c.g} << kGreenShift) |
         std::uint32_t{c.b};
}

SDL_Rect toSdl(const PixelRect& r) {
  return SDL_Rect{r.x, r.y, r.width, r.height};
}

PixelSize desktopSize() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) return {usable.w, usable.h};
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {};
}

// The line entry's block cursor, painted over its cell of the screen's own pixels so that it is
// scaled like the text around it.
void paintCursor(std::vector<std::uint32_t>& pixels, const IndexedImage& image,
                 const ScreenServices& screen, CellPosition cursor) {
  const Rgb color = lineCursorColor(screen);
  const int cell_width = image.width / screen.columns();
  const int cell_height = image.height / ScreenServices::kRows;
  const int left = (cursor.column - 1) * cell_width;
  const int top = (cursor.row - 1) * cell_height;
  for (int y = top; y < top + cell_height && y < image.height; ++y)
    for (int x = left; x < left + cell_width && x < image.width; ++x)
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
             static_cast<std::size_t>(x)] = argb(color);
}

}  // namespace

WindowPresenter::WindowPresenter() {
  if (!video_.ok()) throw NoDisplay("no display (" + sdlError() + ")");
  // SDL falls back on drivers that draw into memory only; a player would see nothing there.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  for (const std::string_view invisible : kInvisibleVideoDrivers)
    if (driver == invisible)
      throw NoDisplay("no display (only the " + std::string(driver) + " video driver)");
  // A 320 x 200 picture shown a few times a second needs no GPU: drawing it in memory costs less
  // CPU, memory and latency than waking a GL driver, above all a software one. The player's own
  // SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION setting still wins.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const PixelSize size = initialWindowSize(desktopSize());
  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, SDL_WINDOW_RESIZABLE));
  if (!window_) throw NoDisplay("cannot open a window (" + sdlError() + ")");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw NoDisplay("cannot draw in the window (" + sdlError() + ")");
  // After SDL's own set-up, so that its handlers cannot take the place of the game's.
  endGameWhenDisplayGoes();
}

SDL_Texture* WindowPresenter::textureFor(PixelSize size) {
  if (!texture_ || texture_size_ != size) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    texture_size_ = size;
  }
  return texture_.get();
}

void WindowPresenter::present(const ScreenServices& screen, bool blink_visible) {
  const IndexedImage image = renderScreen(screen, blink_visible);
  std::vector<std::uint32_t> colors;
  colors.reserve(image.palette.size());
  for (const Rgb& c : image.palette) colors.push_back(argb(c));
  pixels_.resize(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    pixels_[i] = image.pixels[i] < colors.size() ? colors[image.pixels[i]] : kOpaque;
  if (const auto cursor = screen.lineCursor(); cursor && blink_visible)
    paintCursor(pixels_, image, screen, *cursor);

  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer, &output_width, &output_height);
  const PixelRect area = pictureArea({output_width, output_height});
  const PixelSize area_size{area.width, area.height};
  SDL_Texture* texture = area.width > 0 ? textureFor(area_size) : nullptr;
  void* locked = nullptr;
  int pitch_bytes = 0;
  if (texture != nullptr && SDL_LockTexture(texture, nullptr, &locked, &pitch_bytes) == 0) {
    // Scaled here, evenly, so that the renderer only copies: no renderer scales this way itself.
    scaler_.scale(pixels_, {image.width, image.height}, area_size,
                  static_cast<std::uint32_t*>(locked),
                  pitch_bytes / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(texture);
    const SDL_Rect destination = toSdl(area);
    SDL_RenderCopy(renderer, texture, nullptr, &destination);
  }
  SDL_RenderPresent(renderer);
}

// Departure: without a window manager nobody answers the request for full screen, so the window
// covers the display itself.
void WindowPresenter::toggleFullscreen() {
  SDL_Window* window = window_.get();
  if (covering_display_) {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowed_place_.width, windowed_place_.height);
    SDL_SetWindowPosition(window, windowed_place_.x, windowed_place_.y);
    covering_display_ = false;
    return;
  }
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window, 0);
    return;
  }
  SDL_Rect display{};
  if (windowManagerDoesFullscreen(window) ||
      SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Without a window manager nobody answers a request for full screen, yet SDL would draw for the
  // display's size into the unchanged window and crop the picture: cover the display instead.
  SDL_GetWindowPosition(window, &windowed_place_.x, &windowed_place_.y);
  SDL_GetWindowSize(window, &windowed_place_.width, &windowed_place_.height);
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
  SDL_RaiseWindow(window);
  covering_display_ = true;
}

void WindowPresenter::showSoundOff(bool sound_off) {
  SDL_SetWindowTitle(window_.get(), sound_off ? kTitleSoundOff : kTitle);
}
