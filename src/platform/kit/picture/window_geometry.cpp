// The picture area, its even scaling, the first window size and the cell rectangles.
#include "platform/kit/picture/window_geometry.h"

#include <algorithm>

namespace {

using window_geometry::kAspectHeight;
using window_geometry::kAspectWidth;

// The largest 4:3 size within `bounds`.
PixelSize fitAspect(PixelSize bounds) {
  if (bounds.width <= 0 || bounds.height <= 0) return {};
  // Wider than 4:3: the height decides; otherwise the width does.
  if (static_cast<long long>(bounds.width) * kAspectHeight >
      static_cast<long long>(bounds.height) * kAspectWidth) {
    return {bounds.height * kAspectWidth / kAspectHeight, bounds.height};
  }
  return {bounds.width, bounds.width * kAspectHeight / kAspectWidth};
}

}  // namespace

PixelRect pictureArea(PixelSize window) {
  const PixelSize size = fitAspect(window);
  if (size.width <= 0 || size.height <= 0) return {};
  return {(window.width - size.width) / 2, (window.height - size.height) / 2, size.width,
          size.height};
}

EvenScaling evenScaling(PixelSize source, PixelSize area) {
  if (source.width <= 0 || source.height <= 0) return {};
  // The whole factor that reaches the area, rounded up; at least 1 (a tiny window shrinks it).
  const auto factor = [](int from, int to) { return std::max(1, (to + from - 1) / from); };
  const int fx = factor(source.width, area.width);
  const int fy = factor(source.height, area.height);
  return {fx, fy, {source.width * fx, source.height * fy}};
}

PixelSize initialWindowSize(PixelSize desktop) {
  using window_geometry::kDesktopSharePercent;
  using window_geometry::kPreferredWindow;
  using window_geometry::kSmallestWindow;
  constexpr int kPercent = 100;
  if (desktop.width <= 0 || desktop.height <= 0) return kPreferredWindow;
  const PixelSize room{desktop.width * kDesktopSharePercent / kPercent,
                       desktop.height * kDesktopSharePercent / kPercent};
  if (kPreferredWindow.width <= room.width && kPreferredWindow.height <= room.height)
    return kPreferredWindow;
  const PixelSize fitted = fitAspect(room);
  return {std::max(fitted.width, kSmallestWindow.width),
          std::max(fitted.height, kSmallestWindow.height)};
}
