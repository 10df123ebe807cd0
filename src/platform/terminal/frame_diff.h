// What the terminal is sent for a new frame: only the cells that changed since the frame before,
// a half block in whichever of its two look-alike forms needs the fewer colour changes.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/cell_grid.h"
#include "platform/terminal/terminal_color.h"

// UTF-8 of one character.
std::string utf8(char32_t ch);

class FrameDiffWriter {
 public:
  explicit FrameDiffWriter(ColorDepth depth) : depth_(depth) {}

  // The bytes that turn the terminal from the last frame into `next`, whose top-left cell is the
  // terminal's at `origin_column`, `origin_row` (from 0). The terminal's cursor is taken to stand
  // anywhere (the host moves it between frames); its colours to be as this writer left them.
  std::string update(const CellGrid& next, int origin_column = 0, int origin_row = 0);
  // The terminal was cleared or changed size: the next frame is written whole.
  void forget();
  const CellGrid& shown() const { return shown_; }

 private:
  struct Pen {
    Rgb foreground{};
    Rgb background{};
    bool blink = false;
    bool default_colors = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  // The pen a cell is written with, given the pen as it is.
  Pen penFor(const TermCell& cell) const;
  // The SGR sequence from the pen as it is to `want` (empty when alike).
  std::string penChange(const Pen& want) const;
  // The other form of a cell that looks the same, if it has one.
  static std::optional<TermCell> sameLook(const TermCell& cell);
  void writeCell(std::string& out, const TermCell& cell, int run);

  ColorDepth depth_;
  CellGrid shown_;
  int origin_column_ = 0;
  int origin_row_ = 0;
  std::optional<Pen> pen_;  // unknown at first and after forget()
};
