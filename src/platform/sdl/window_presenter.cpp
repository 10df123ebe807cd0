// Drawing the screen into the window.
#include "platform/sdl/window_presenter.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/kit/screen_render.h"
#include "platform/kit/window_geometry.h"
#include "platform/screen_colors.h"

namespace {

// The text-mode cursor colour: light grey, the colour the game's typing would have there.
constexpr int kTextModeCursorColor = 7;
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

}  // namespace

WindowPresenter::WindowPresenter() {
  if (!video_.ok()) throw NoDisplay("no display (" + sdlError() + ")");
  // SDL falls back on drivers that draw into memory only; a player would see nothing there.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  for (const std::string_view invisible : kInvisibleVideoDrivers)
    if (driver == invisible)
      throw NoDisplay("no display (only the " + std::string(driver) + " video driver)");
  // Sharp pixels: the screen is scaled by whole source pixels, never smoothed.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
}

SDL_Texture* WindowPresenter::textureFor(int width, int height) {
  if (!texture_ || texture_width_ != width || texture_height_ != height) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
    texture_width_ = width;
    texture_height_ = height;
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

  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer, &output_width, &output_height);
  const PixelRect area = pictureArea({output_width, output_height});
  SDL_Texture* texture = textureFor(image.width, image.height);
  if (texture != nullptr && area.width > 0) {
    SDL_UpdateTexture(texture, nullptr, pixels_.data(),
                      image.width * static_cast<int>(sizeof(std::uint32_t)));
    const SDL_Rect destination = toSdl(area);
    SDL_RenderCopy(renderer, texture, nullptr, &destination);
    if (const auto cursor = screen.lineCursor(); cursor && blink_visible) {
      const Rgb color =
          screen.mode() == ScreenMode::Graphics
              ? graphicsColor(ScreenServices::kGlyphColor, screen.background(), screen.palette())
              : textColor(kTextModeCursorColor);
      SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
      const SDL_Rect cell = toSdl(
          cellRect(area, screen.columns(), ScreenServices::kRows, cursor->row, cursor->column));
      SDL_RenderFillRect(renderer, &cell);
    }
  }
  SDL_RenderPresent(renderer);
}

void WindowPresenter::toggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
