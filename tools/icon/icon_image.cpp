// The desktop icon drawn from one of the game's wheel pictures.
#include "icon_image.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/process_exit.h"
#include "platform/screen_colors.h"
#include "platform/screen_services.h"

namespace {

// Turns a picture file into a square RGBA icon. The length in the file header cuts out the record,
// a screen in graphics mode decodes it, and its pixels are read back as colour numbers. A flood
// fill from the picture's edge then marks the surroundings, and the last pass scales the rest onto
// a transparent square.
constexpr std::size_t kFileHeaderBytes = 7;
constexpr std::size_t kLengthOffset = 5;
constexpr int kBitsPerPixel = 2;
constexpr int kChannels = 4;
constexpr std::uint8_t kOpaque = 255;
// The scheme the game starts in: background 0, palette 0.
constexpr int kSchemeBackground = 0;
constexpr int kSchemePalette = 0;

// Low byte first: the bytes 16, 0 give 16 and 0, 1 give 256. The caller makes sure that both bytes
// exist.
int word(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] | (bytes[offset + 1] << 8);
}

// Pixels of the corners' colours reached from the picture's edge lie around the wheel; those of
// the same colours inside its rim stay opaque.
std::vector<bool> outsideBackground(const std::vector<int>& colors, int width, int height) {
  const auto at = [&](int x, int y) { return colors[static_cast<std::size_t>(y * width + x)]; };
  const std::array<int, 4> corners = {at(0, 0), at(width - 1, 0), at(0, height - 1),
                                      at(width - 1, height - 1)};
  const auto isBackground = [&](int color) {
    return std::find(corners.begin(), corners.end(), color) != corners.end();
  };
  // Pixels are marked before they are queued, so each enters the list at most once and the loop
  // ends. An explicit list also keeps a large background from deepening the call stack.
  std::vector<bool> outside(colors.size(), false);
  std::vector<std::pair<int, int>> todo;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const auto i = static_cast<std::size_t>(y * width + x);
    if (outside[i] || !isBackground(colors[i])) return;
    outside[i] = true;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < width; ++x) visit(x, 0), visit(x, height - 1);
  for (int y = 0; y < height; ++y) visit(0, y), visit(width - 1, y);
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  return outside;
}

}  // namespace

RgbaImage iconFromPictureFile(std::span<const std::uint8_t> picture_file, int size_px) {
  if (picture_file.size() < kFileHeaderBytes)
    throw std::runtime_error("shorter than the 7-byte picture file header");
  const auto length = static_cast<std::size_t>(word(picture_file, kLengthOffset));
  // Bytes beyond the stated length are tolerated and left out of the record.
  if (picture_file.size() < kFileHeaderBytes + length)
    throw std::runtime_error("shorter than the data length its header gives");
  const auto record = picture_file.subspan(kFileHeaderBytes, length);

  // The game's own screen decodes the record, so the icon shows exactly what the table shows.
  ScreenServices screen;
  screen.setGraphicsMode();
  screen.setColorScheme(kSchemeBackground, kSchemePalette);
  try {
    screen.putPicture(0, 0, record, PutMode::Copy);
  } catch (const FatalError& e) {
    // Callers are promised std::runtime_error, so the screen's own error type is translated here
    // with its message kept.
    throw std::runtime_error(e.what());
  }
  // The record stores its width in bits: a first word of 16 means 8 pixels. The height is in rows.
  const int width = word(record, 0) / kBitsPerPixel;
  const int height = word(record, 2);
  if (width <= 0 || height <= 0) throw std::runtime_error("the picture is empty");

  std::vector<int> colors(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      colors[static_cast<std::size_t>(y * width + x)] = screen.pixelColor(x, y);
  const std::vector<bool> outside = outsideBackground(colors, width, height);

  // Whole-number enlargement keeps the pixels square; a picture larger than the icon is sampled.
  const int side = std::max(width, height);
  // A 20 x 10 picture on a 48-pixel icon gets scale 2 and drawn 40, hence left 4 and top 14. If
  // the picture is larger than the icon, scale stays 1 and drawn is cut to size_px.
  const int scale = std::max(1, size_px / side);
  const int drawn = std::min(size_px, side * scale);
  const int left = (size_px - drawn * width / side) / 2;
  const int top = (size_px - drawn * height / side) / 2;

  RgbaImage icon;
  icon.width = size_px;
  icon.height = size_px;
  icon.pixels.assign(static_cast<std::size_t>(size_px * size_px * kChannels), 0);
  for (int oy = 0; oy < size_px; ++oy) {
    for (int ox = 0; ox < size_px; ++ox) {
      const int sx = (ox - left) * side / drawn;
      const int sy = (oy - top) * side / drawn;
      // The tests on ox and oy are needed because division rounds toward zero: with left 4, side
      // 20 and drawn 40, ox 3 would still give sx 0 and smear the first column.
      if (ox < left || oy < top || sx >= width || sy >= height) continue;
      const auto i = static_cast<std::size_t>(sy * width + sx);
      // Skipped pixels keep the zeros from assign, alpha included, and so are fully transparent.
      if (outside[i]) continue;
      const Rgb rgb = graphicsColor(colors[i], kSchemeBackground, kSchemePalette);
      auto* out = &icon.pixels[static_cast<std::size_t>((oy * size_px + ox) * kChannels)];
      out[0] = rgb.r;
      out[1] = rgb.g;
      out[2] = rgb.b;
      out[3] = kOpaque;
    }
  }
  return icon;
}
