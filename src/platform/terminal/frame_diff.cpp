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
constexpr char32_t kUpperHalf = U'\u2580';
constexpr char32_t kLowerHalf = U'\u2584';
constexpr char32_t kFullBlock = U'\u2588';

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

FrameDiffWriter::Pen FrameDiffWriter::penFor(const TermCell& cell) const {
  if (cell.default_colors) return Pen{{}, {}, false, true};
  Pen want{cell.foreground, cell.background, cell.blink, false};
  if (!pen_ || pen_->default_colors) return want;
  // A blank shows only its background and a full block only its foreground: whatever the pen
  // has for the other (and for blinking, which shows nothing on a blank) will do.
  if (cell.ch == U' ') {
    want.foreground = pen_->foreground;
    want.blink = pen_->blink;
  } else if (cell.ch == kFullBlock) {
    want.background = pen_->background;
  }
  return want;
}

std::string FrameDiffWriter::penChange(const Pen& want) const {
  if (pen_ == want) return {};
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
  // Without colours nothing is said of them.
  std::erase_if(parameters, [](const std::string& p) { return p.empty(); });
  if (parameters.empty()) return {};
  std::string out = "\x1b[";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) out += ';';
    out += parameters[i];
  }
  out += 'm';
  return out;
}

std::optional<TermCell> FrameDiffWriter::sameLook(const TermCell& cell) {
  if (cell.default_colors || cell.blink) return std::nullopt;
  TermCell other = cell;
  if (cell.ch == kUpperHalf || cell.ch == kLowerHalf) {
    other.ch = cell.ch == kUpperHalf ? kLowerHalf : kUpperHalf;
    other.foreground = cell.background;
    other.background = cell.foreground;
    return other;
  }
  // A blank stays a blank: it may be text between words, and a reader of the screen reads it.
  return std::nullopt;
}

void FrameDiffWriter::writeCell(std::string& out, const TermCell& cell, int run) {
  // Of the forms that look alike (an upper half block or the lower one in swapped colours), the
  // one that costs the fewest bytes with the pen as it is, over the
  // `run` cells alike that follow one another from here.
  TermCell chosen = cell;
  std::string change = penChange(penFor(cell));
  if (const auto other = sameLook(cell)) {
    const std::string other_change = penChange(penFor(*other));
    const auto cost = [run](const std::string& sgr, const TermCell& form) {
      return sgr.size() + static_cast<std::size_t>(run) * utf8(form.ch).size();
    };
    if (cost(other_change, *other) < cost(change, cell)) {
      chosen = *other;
      change = other_change;
    }
  }
  out += change;
  pen_ = penFor(chosen);
  out += utf8(chosen.ch);
}

std::string FrameDiffWriter::update(const CellGrid& next, int origin_column, int origin_row) {
  const bool whole = shown_.columns != next.columns || shown_.rows != next.rows ||
                     origin_column != origin_column_ || origin_row != origin_row_;
  origin_column_ = origin_column;
  origin_row_ = origin_row;
  std::string out;
  for (int row = 0; row < next.rows; ++row) {
    std::optional<int> cursor_column;  // where the terminal's cursor stands on this row
    for (int column = 0; column < next.columns; ++column) {
      const TermCell& cell = next.at(column, row);
      if (!whole && shown_.at(column, row) == cell) continue;
      if (cursor_column != column) out += moveTo(origin_column + column, origin_row + row);
      int run = 1;
      while (column + run < next.columns && next.at(column + run, row) == cell &&
             (whole || !(shown_.at(column + run, row) == cell)))
        ++run;
      writeCell(out, cell, run);
      cursor_column = column + 1;
    }
  }
  shown_ = next;
  return out;
}
