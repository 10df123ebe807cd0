// Rendering the screen for the canvas.
#include "platform/web/frame_pixels.h"

#include "platform/kit/picture/screen_render.h"

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::size_t kBytesPerPixel = 4;

// `pixel` counts pixels, not bytes: pixel 3 fills bytes 12 to 15. The vector must already have its
// full size.
void put(std::vector<std::uint8_t>& rgba, std::size_t pixel, Rgb c) {
  const std::size_t at = pixel * kBytesPerPixel;
  rgba[at] = c.r;
  rgba[at + 1] = c.g;
  rgba[at + 2] = c.b;
  rgba[at + 3] = kOpaque;
}

}  // namespace

FrameSize framePixels(const ScreenServices& screen, bool blink_visible,
                      std::vector<std::uint8_t>& rgba) {
  const IndexedImage image = renderScreen(screen, blink_visible);
  // Sizes the buffer for this picture before put() indexes it; a caller passing the same vector
  // again can reuse its capacity.
  rgba.assign(image.pixels.size() * kBytesPerPixel, 0);
  // A pixel whose index lies beyond the palette gets a default Rgb instead of reading out of
  // range.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    put(rgba, i, image.pixels[i] < image.palette.size() ? image.palette[image.pixels[i]] : Rgb{});
  return {image.width, image.height};
}
