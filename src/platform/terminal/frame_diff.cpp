// The diff of two frames as terminal output.
#include "platform/terminal/frame_diff.h"

#include <vector>

namespace {

constexpr char32_t kOneByteLimit = 0x80;
constexpr char32_t kTwoByteLimit = 0x800;
constexpr char32_t kThreeByteLimit = 0x10000;
constexpr unsigned kContinuation = 0x80;
constexpr unsigned kSixBits = 0x3F;
constexpr unsigned kTwoByteLead = 0xC0;
constexpr unsigned kThreeByteLead = 0xE0;
constexpr unsigned kFourByteLead = 0xF0;
constexpr int kSixBitShift = 6;

char byte(unsigned value) {
  return static_cast<char>(value);
}

std::string moveTo(int column, int row) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

std::string utf8(char32_t ch) {
  const auto c = static_cast<unsigned>(ch);
  std::string out;
  if (ch < kOneByteLimit) {
    out += byte(c);
  } else if (ch < kTwoByteLimit) {
    out += byte(kTwoByteLead | (c >> kSixBitShift));
    out += byte(kContinuation | (c & kSixBits));
  } else if (ch < kThreeByteLimit) {
    out += byte(kThreeByteLead | (c >> (2 * kSixBitShift)));
    out += byte(kContinuation | ((c >> kSixBitShift) & kSixBits));
    out += byte(kContinuation | (c & kSixBits));
  } else {
    out += byte(kFourByteLead | (c >> (3 * kSixBitShift)));
    out += byte(kContinuation | ((c >> (2 * kSixBitShift)) & kSixBits));
    out += byte(kContinuation | ((c >> kSixBitShift) & kSixBits));
    out += byte(kContinuation | (c & kSixBits));
  }
  return out;
}

void FrameDiffWriter::forget() {
  shown_ = CellGrid();
  pen_.reset();
}

void FrameDiffWriter::writeCell(std::string& out, const TermCell& cell) {
  Pen want{cell.foreground, cell.background, cell.blink, cell.default_colors};
  if (cell.default_colors) want = Pen{{}, {}, false, true};
  // A blank shows only its background: whatever foreground and blinking the pen has will do.
  const bool blank = cell.ch == U' ';
  if (blank && pen_ && !pen_->default_colors && !want.default_colors) {
    want.foreground = pen_->foreground;
    want.blink = pen_->blink;
  }
  if (pen_ != want) {
    std::vector<std::string> parameters;
    const bool reset = !pen_ || want.default_colors || pen_->default_colors;
    if (reset) parameters.emplace_back("0");
    if (!want.default_colors) {
      if (reset ? want.blink : want.blink != pen_->blink)
        parameters.emplace_back(want.blink ? "5" : "25");
      if (reset || want.foreground != pen_->foreground)
        parameters.push_back(sgrColor(ColorLayer::Foreground, want.foreground, depth_));
      if (reset || want.background != pen_->background)
        parameters.push_back(sgrColor(ColorLayer::Background, want.background, depth_));
    }
    out += "\x1b[";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (i > 0) out += ';';
      out += parameters[i];
    }
    out += 'm';
    pen_ = want;
  }
  out += utf8(cell.ch);
}

std::string FrameDiffWriter::update(const CellGrid& next) {
  const bool whole = shown_.columns != next.columns || shown_.rows != next.rows;
  std::string out;
  for (int row = 0; row < next.rows; ++row) {
    std::optional<int> cursor_column;  // where the terminal's cursor stands on this row
    for (int column = 0; column < next.columns; ++column) {
      const TermCell& cell = next.at(column, row);
      if (!whole && shown_.at(column, row) == cell) continue;
      if (cursor_column != column) out += moveTo(column, row);
      writeCell(out, cell);
      cursor_column = column + 1;
    }
  }
  shown_ = next;
  return out;
}
