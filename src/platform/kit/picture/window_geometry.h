// Where the 4:3 picture sits in a window of any shape, how it is scaled there evenly, how big the
// first window is, and where a text cell lands inside the picture.
#pragma once

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

namespace window_geometry {
// The screen was made for a 4:3 display, so each of its 320 x 200 pixels is taller than wide.
inline constexpr int kAspectWidth = 4;
inline constexpr int kAspectHeight = 3;
// The first window size when the desktop has room for it: three times 320 across.
inline constexpr PixelSize kPreferredWindow{960, 720};
// Share of the desktop (in percent) a first window may take when the preferred size does not fit.
inline constexpr int kDesktopSharePercent = 90;
// The smallest first window, even on a desktop that reports a tiny or no size.
inline constexpr PixelSize kSmallestWindow{320, 240};
}  // namespace window_geometry

// The largest 4:3 rectangle inside a window of `window`, centred (black borders around it).
PixelRect pictureArea(PixelSize window);

// Departure: how a picture of `source` pixels is scaled into `area` so that every source row and
// column covers the same share of it: first up by a whole factor on each axis (nearest neighbour,
// every pixel copied the same number of times), to `intermediate`, the smallest such size that
// covers the area; then down to the area with a linear filter. Plain nearest-neighbour scaling
// by 3.6 would make one-pixel lines alternately 4 and 3 pixels tall.
struct EvenScaling {
  int factor_x = 1;
  int factor_y = 1;
  PixelSize intermediate;
  friend bool operator==(const EvenScaling&, const EvenScaling&) = default;
};
EvenScaling evenScaling(PixelSize source, PixelSize area);

// The first window size for a desktop of `desktop` (zero when unknown): the preferred size if it
// fits within the desktop share, else the largest 4:3 size that does.
PixelSize initialWindowSize(PixelSize desktop);
