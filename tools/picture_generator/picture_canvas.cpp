// Drawing pictures in memory and packing them into picture records.
#include "picture_canvas.h"

#include <algorithm>

namespace {

// These constants hang together: bits per pixel times pixels per byte must make 8, and the colour
// mask must cover exactly one pixel's bits.
constexpr int kBitsPerPixel = 2;
constexpr int kPixelsPerByte = 4;
constexpr int kRecordHeaderBytes = 4;
constexpr int kColorMask = 3;
constexpr int kLowByteMask = 0xFF;
constexpr int kBitsPerByte = 8;

// Low byte first: 0x1234 is appended as 0x34, 0x12. Bits above the sixteenth are dropped without
// notice.
void appendWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & kLowByteMask));
  out.push_back(static_cast<std::uint8_t>((value >> kBitsPerByte) & kLowByteMask));
}

// Rounds up, so 4 pixels take one byte and 5 take two.
std::size_t rowBytes(int width_px) {
  return static_cast<std::size_t>((width_px + kPixelsPerByte - 1) / kPixelsPerByte);
}

}  // namespace

// Shares rowBytes with record(), so the two agree on the size: 5 x 2 pixels give 4 + 2 * 2 = 8
// bytes.
std::size_t pictureRecordBytes(int width_px, int height_px) {
  return kRecordHeaderBytes + rowBytes(width_px) * static_cast<std::size_t>(height_px);
}

// The area must be initialised before the pixels, because the width and height are read from it;
// the member order in the class ensures this.
PictureCanvas::PictureCanvas(PixelRect area, int fill)
    : area_(area),
      pixels_(static_cast<std::size_t>(widthPixels() * heightPixels()),
              static_cast<std::uint8_t>(fill & kColorMask)) {}

// Clips before indexing, which lets the drawing code run over the picture's edges. Colours are cut
// to two bits, so 5 is stored as 1.
void PictureCanvas::set(int x, int y, int color) {
  if (!area_.contains({x, y})) return;
  pixels_[static_cast<std::size_t>((y - area_.top) * widthPixels() + (x - area_.left))] =
      static_cast<std::uint8_t>(color & kColorMask);
}

int PictureCanvas::at(int x, int y) const {
  if (!area_.contains({x, y})) return -1;
  return pixels_[static_cast<std::size_t>((y - area_.top) * widthPixels() + (x - area_.left))];
}

// Limits the loops to the common part first; a rectangle wholly outside leaves them empty.
void PictureCanvas::fill(const PixelRect& rect, int color) {
  for (int y = std::max(rect.top, area_.top); y <= std::min(rect.bottom, area_.bottom); ++y)
    for (int x = std::max(rect.left, area_.left); x <= std::min(rect.right, area_.right); ++x)
      set(x, y, color);
}

// Leaves the clipping to set(), so a rectangle partly outside shows only the sides that lie
// within.
void PictureCanvas::outline(const PixelRect& rect, int color) {
  for (int x = rect.left; x <= rect.right; ++x) {
    set(x, rect.top, color);
    set(x, rect.bottom, color);
  }
  for (int y = rect.top; y <= rect.bottom; ++y) {
    set(rect.left, y, color);
    set(rect.right, y, color);
  }
}

std::vector<std::uint8_t> PictureCanvas::record() const {
  const int width = widthPixels();
  const int height = heightPixels();
  std::vector<std::uint8_t> out;
  out.reserve(pictureRecordBytes(width, height));
  appendWord(out, width * kBitsPerPixel);
  appendWord(out, height);
  for (int row = 0; row < height; ++row) {
    // Each row starts on a new byte; the bits after the last pixel stay 0.
    std::vector<std::uint8_t> packed(rowBytes(width), 0);
    for (int column = 0; column < width; ++column) {
      // Leftmost pixel highest: column 5 has place 1 in its byte, giving a shift of (3 - 1) * 2 =
      // 4. The pixels are merged by OR, so the row must start out as zeros.
      const int shift = (kPixelsPerByte - 1 - column % kPixelsPerByte) * kBitsPerPixel;
      packed[static_cast<std::size_t>(column / kPixelsPerByte)] |= static_cast<std::uint8_t>(
          pixels_[static_cast<std::size_t>(row * width + column)] << shift);
    }
    out.insert(out.end(), packed.begin(), packed.end());
  }
  return out;
}
