// The screen facade: mode switches, the colour scheme, text output on the cell grid, the figures
// and pictures of the graphics screen, and the bookkeeping that tells hosts when to present.
#include "platform/screen_services.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/font8x8.h"
#include "platform/host/host_contract.h"
#include "platform/number_text.h"
#include "platform/process_exit.h"
#include "platform/screen_colors.h"

namespace {

constexpr int kColorMask = 3;
constexpr int kTextForegroundCount = 32;
constexpr int kTextBackgroundCount = 8;

// Picture record: a 4-byte header (width in bits, height), then rows of packed 2-bit pixels.
constexpr std::size_t kPictureHeaderBytes = 4;
constexpr int kBitsPerPixel = 2;
constexpr int kPixelsPerByte = 4;
constexpr int kBitsPerByte = 8;

// The vertical squeeze of circles: 213/256, rounded to the nearest pixel.
constexpr long long kSqueezeNumerator = 213;
constexpr long long kSqueezeRound = 128;
constexpr long long kSqueezeDenominator = 256;
// Larger circles would only spend time: nothing of them can come near the screen from any centre
// the game uses, and the cap keeps the arithmetic far from overflow.
constexpr double kMaxCircleRadius = 1'000'000.0;

constexpr std::string_view kFieldDollars = "$$";

long long squeeze(long long v) {
  return (kSqueezeNumerator * v + kSqueezeRound) / kSqueezeDenominator;
}

std::string magnitudeDigits(Amount value) {
  // Through the unsigned type so that the most negative value has a magnitude too.
  const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                   : static_cast<std::uint64_t>(value);
  return std::to_string(magnitude);
}

int littleEndianWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] | (bytes[offset + 1] << kBitsPerByte);
}

// What a picture record's header says; read only from a record of at least its header's bytes.
struct PictureShape {
  int width_bits = 0;
  int width_px = 0;
  int height = 0;
  std::size_t row_bytes = 0;
  std::size_t bytes_needed = 0;
};

PictureShape pictureShape(std::span<const std::uint8_t> picture) {
  PictureShape shape;
  shape.width_bits = littleEndianWord(picture, 0);
  shape.height = littleEndianWord(picture, 2);
  shape.width_px = shape.width_bits / kBitsPerPixel;
  shape.row_bytes = static_cast<std::size_t>((shape.width_bits + kBitsPerByte - 1) / kBitsPerByte);
  shape.bytes_needed =
      kPictureHeaderBytes + shape.row_bytes * static_cast<std::size_t>(shape.height);
  return shape;
}

bool liesOnScreen(int x, int y, const PictureShape& shape) {
  // In a wider type: a far-off x or y must be refused, not wrap around.
  const long long right = static_cast<long long>(x) + shape.width_px - 1;
  const long long bottom = static_cast<long long>(y) + shape.height - 1;
  return x >= 0 && y >= 0 && right <= ScreenServices::kWidth - 1 &&
         bottom <= ScreenServices::kHeight - 1;
}

}  // namespace

ScreenServices::ScreenServices() = default;

void ScreenServices::setGraphicsMode() {
  mode_ = ScreenMode::Graphics;
  clearScreen();
}

void ScreenServices::setTextMode() {
  mode_ = ScreenMode::Text;
  clearScreen();
}

void ScreenServices::setColorScheme(int background, int palette) {
  // A value out of range is ignored and the current one kept, each on its own.
  if (background >= 0 && background < kBackgroundCount) background_ = background;
  if (palette >= 0 && palette < kPaletteCount) palette_ = palette;
  changed_ = true;
}

void ScreenServices::setTextColor(int foreground, int background) {
  if (foreground >= 0 && foreground < kTextForegroundCount)
    text_foreground_ = static_cast<std::uint8_t>(foreground);
  if (background >= 0 && background < kTextBackgroundCount)
    text_background_ = static_cast<std::uint8_t>(background);
}

void ScreenServices::clearScreen() {
  if (mode_ == ScreenMode::Graphics) {
    frame_.fill(0);
  } else {
    text_cells_.fill(TextCell{' ', text_foreground_, text_background_});
  }
  // What a clear wiped no longer needs a frame of its own.
  unpresented_cells_.fill(false);
  cursor_ = CellPosition{};
  changed_ = true;
}

void ScreenServices::setTextPosition(int row, int column) {
  cursor_.row = std::clamp(row, 1, kRows);
  cursor_.column = std::clamp(column, 1, columns());
}

void ScreenServices::printText(std::string_view text, bool endLine) {
  const auto columns_left = static_cast<std::size_t>(columns() - cursor_.column + 1);
  if (text.size() > columns_left && cursor_.column != 1) newLine();
  for (char ch : text) putCharacter(ch);
  if (endLine) newLine();
}

void ScreenServices::printNumber(Amount value) {
  printText(numberText(value) + " ", true);
}

void ScreenServices::printNumberField(std::string_view format, Amount value) {
  const bool known_format =
      format.size() > kFieldDollars.size() && format.starts_with(kFieldDollars) &&
      format.find_first_not_of('#', kFieldDollars.size()) == std::string_view::npos;
  if (!known_format) throw FatalError("Unsupported number field format: " + std::string(format));
  const std::size_t width = format.size();
  std::string number = (value < 0 ? "-$" : "$") + magnitudeDigits(value);
  // Departure: a figure wider than its field is shown whole after a percent sign.
  if (number.size() < width) {
    number.insert(0, width - number.size(), ' ');
  } else if (number.size() > width) {
    number.insert(0, 1, '%');
  }
  // The field starts at the cursor whatever room is left; only passing the last column wraps.
  for (char ch : number) putCharacter(ch);
  newLine();
}

void ScreenServices::drawBox(int x1, int y1, int x2, int y2, int color) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  fillBox(left, top, right, top, color);
  fillBox(left, bottom, right, bottom, color);
  fillBox(left, top, left, bottom, color);
  fillBox(right, top, right, bottom, color);
}

void ScreenServices::fillBox(int x1, int y1, int x2, int y2, int color) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kHeight - 1);
  const auto value = static_cast<std::uint8_t>(color & kColorMask);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) frame_[static_cast<std::size_t>(y * kWidth + x)] = value;
  }
  changed_ = true;
}

void ScreenServices::drawCircle(int x, int y, double radius, int color) {
  // Negative and non-finite radii describe no circle; they draw nothing.
  if (!std::isfinite(radius)) return;
  const long long r = std::llrint(std::min(radius, kMaxCircleRadius));  // ties go to even
  if (r < 0) return;
  changed_ = true;
  const long long cx = x;
  const long long cy = y;
  long long a = 0;
  long long b = r;
  long long d = 1 - r;
  for (;;) {
    const long long sa = squeeze(a);
    const long long sb = squeeze(b);
    for (long long dx : {-b, b}) {
      for (long long dy : {-sa, sa}) setPixel(cx + dx, cy + dy, color);
    }
    for (long long dx : {-a, a}) {
      for (long long dy : {-sb, sb}) setPixel(cx + dx, cy + dy, color);
    }
    if (a >= b) return;
    if (d >= 0) {
      d = d - 2 * b + 2;
      b = b - 1;
    }
    d = d + 2 * a + 3;
    a = a + 1;
  }
}

void ScreenServices::putPicture(int x, int y, std::span<const std::uint8_t> picture, PutMode mode) {
  if (picture.size() < kPictureHeaderBytes)
    throw FatalError("Picture record of " + std::to_string(picture.size()) +
                     " bytes is shorter than its 4-byte header");
  const PictureShape shape = pictureShape(picture);
  if (!liesOnScreen(x, y, shape)) throw FatalError("Illegal function call");
  if (picture.size() < shape.bytes_needed)
    throw FatalError("Picture record needs " + std::to_string(shape.bytes_needed) +
                     " bytes but holds " + std::to_string(picture.size()));
  const int width_px = shape.width_px;
  const int height = shape.height;
  const std::size_t row_bytes = shape.row_bytes;
  if (observer_ != nullptr) observer_->beforePicturePut(x, y);
  for (int row = 0; row < height; ++row) {
    const std::size_t row_start = kPictureHeaderBytes + row_bytes * static_cast<std::size_t>(row);
    for (int column = 0; column < width_px; ++column) {
      const std::uint8_t byte =
          picture[row_start + static_cast<std::size_t>(column / kPixelsPerByte)];
      const int shift = (kPixelsPerByte - 1 - column % kPixelsPerByte) * kBitsPerPixel;
      const auto pixel = static_cast<std::uint8_t>((byte >> shift) & kColorMask);
      auto& target = frame_[static_cast<std::size_t>((y + row) * kWidth + x + column)];
      target = mode == PutMode::Copy ? pixel : static_cast<std::uint8_t>(target ^ pixel);
    }
  }
  changed_ = true;
}

PictureFit ScreenServices::pictureFit(int x, int y, std::span<const std::uint8_t> picture) {
  if (picture.size() < kPictureHeaderBytes) return PictureFit::LargerThanBuffer;
  const PictureShape shape = pictureShape(picture);
  if (!liesOnScreen(x, y, shape)) return PictureFit::OffScreen;
  if (picture.size() < shape.bytes_needed) return PictureFit::LargerThanBuffer;
  return PictureFit::Fits;
}

int ScreenServices::pixelColor(int x, int y) const {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return -1;
  return frame_[static_cast<std::size_t>(y * kWidth + x)];
}

const TextCell& ScreenServices::textCell(int row, int column) const {
  // Out-of-range positions read the nearest cell rather than past the grid.
  const int r = std::clamp(row, 1, kRows);
  const int c = std::clamp(column, 1, kTextColumns);
  return text_cells_[static_cast<std::size_t>((r - 1) * kTextColumns + (c - 1))];
}

void ScreenServices::setLineCursor(std::optional<CellPosition> position) {
  if (position == line_cursor_) return;
  line_cursor_ = position;
  line_cursor_moved_ = true;
  changed_ = true;
}

void ScreenServices::markPresented() {
  changed_ = false;
  line_cursor_moved_ = false;
  unpresented_cells_.fill(false);
}

void ScreenServices::putCharacter(char ch) {
  const int row = cursor_.row;
  const int column = cursor_.column;
  bool changes = false;
  if (mode_ == ScreenMode::Graphics) {
    changes = !graphicsCellShows(row, column, ch);
    noteTextCellWrite(row, column, changes);
    if (changes) drawGlyphCell(row, column, ch);
  } else {
    const TextCell wanted{ch, text_foreground_, text_background_};
    TextCell& cell = text_cells_[cellIndex(row, column)];
    changes = cell != wanted;
    noteTextCellWrite(row, column, changes);
    if (changes) cell = wanted;
  }
  if (++cursor_.column > columns()) newLine();
}

void ScreenServices::newLine() {
  // Past the last row the cursor stays on it: the game never writes there, and nothing scrolls.
  cursor_.column = 1;
  cursor_.row = std::min(cursor_.row + 1, kRows);
}

void ScreenServices::noteTextCellWrite(int row, int column, bool changes) {
  if (!changes) return;
  // The observer may present here and clear the marks; this write then starts the next frame.
  if (unpresented_cells_[cellIndex(row, column)] && observer_ != nullptr)
    observer_->beforeOverwritingUnpresentedText();
  unpresented_cells_[cellIndex(row, column)] = true;
  changed_ = true;
}

namespace {

// The colour a glyph gives the pixel (dx, dy) of its cell: colour 3 on colour 0.
std::uint8_t glyphPixel(const Glyph& rows, int dx, int dy) {
  return glyphBit(rows, dx, dy) ? ScreenServices::kGlyphColor : 0;
}

}  // namespace

std::size_t ScreenServices::cellIndex(int row, int column) {
  return static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1));
}

bool ScreenServices::graphicsCellShows(int row, int column, char ch) const {
  const auto& rows = glyph(ch);
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int dy = 0; dy < kCellSize; ++dy) {
    for (int dx = 0; dx < kCellSize; ++dx) {
      if (frame_[static_cast<std::size_t>((top + dy) * kWidth + left + dx)] !=
          glyphPixel(rows, dx, dy))
        return false;
    }
  }
  return true;
}

void ScreenServices::drawGlyphCell(int row, int column, char ch) {
  const auto& rows = glyph(ch);
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int dy = 0; dy < kCellSize; ++dy) {
    for (int dx = 0; dx < kCellSize; ++dx) {
      frame_[static_cast<std::size_t>((top + dy) * kWidth + left + dx)] = glyphPixel(rows, dx, dy);
    }
  }
}

void ScreenServices::setPixel(long long x, long long y, int color) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  frame_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint8_t>(color & kColorMask);
}
