// What the terminal host sends to show the screen: the picture of the mode that fits the
// terminal, only where it changed, and the terminal's cursor where the line entry edits.
#pragma once

#include <optional>
#include <string>

#include "platform/screen_services.h"
#include "platform/terminal/frame_diff.h"
#include "platform/terminal/picture_mode.h"
#include "platform/terminal/terminal_picture.h"

// How this terminal is drawn: its colours, the characters its fonts have, the picture asked for.
struct TerminalLook {
  ColorDepth depth = ColorDepth::Palette256;
  GlyphSet glyphs = GlyphSet::Unicode;
  PictureRequest picture = PictureRequest::Automatic;
};

class TerminalPresenter {
 public:
  explicit TerminalPresenter(const TerminalLook& look) : look_(look), writer_(look.depth) {}

  // The terminal's size or what it can draw changed (or became known): the picture mode is chosen
  // again, and a new mode is drawn afresh. True when the mode or size changed.
  bool setTerminal(const TerminalSize& size, const TerminalCapabilities& caps);
  // The terminal's contents are unknown (the game was suspended and the shell used it): the next
  // present clears it and draws it whole.
  void drawAfresh() { redraw_ = true; }
  const PictureLayout& layout() const { return layout_; }
  const TerminalSize& size() const { return size_; }

  // Whether the line entry's cursor is a block drawn into the picture (and so blinks by redraw).
  bool drawsBlockCursor(const ScreenServices& screen) const;
  // Whether presenting would send anything: the screen changed (its line cursor moving too), the
  // blink phase of a drawn cursor changed, or the terminal must be drawn afresh.
  bool pending(const ScreenServices& screen, bool block_cursor_shown) const;

  // The bytes that bring the terminal up to date with the screen.
  std::string present(const ScreenServices& screen, bool block_cursor_shown);
  // Whether a row that held something was ever left out of a picture for want of room.
  bool contentLeftOut() const { return content_left_out_; }

 private:
  TerminalLook look_;
  FrameDiffWriter writer_;
  TerminalSize size_{};
  TerminalCapabilities caps_{};
  PictureLayout layout_{};
  bool redraw_ = true;  // the terminal is to be cleared and drawn whole
  std::optional<RgbImage> sixel_shown_;
  bool shown_block_cursor_ = false;
  bool content_left_out_ = false;
  // Where the terminal's own cursor was left shown, if it is.
  std::optional<CellPosition> terminal_cursor_;
};
