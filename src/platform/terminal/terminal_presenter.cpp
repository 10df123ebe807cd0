// Presenting the screen in the terminal.
#include "platform/terminal/terminal_presenter.h"

#include "platform/terminal/sixel.h"

namespace {

// Works out the bytes that take the terminal from what was last sent to what the screen holds now.
// A size or mode change only marks a redraw, which the next present carries out by clearing and
// forgetting all that was shown; otherwise cells, sixel image and cursor are each compared with
// the remembered ones. Nothing is written here: the caller sends the returned bytes and marks the
// screen as presented, or pending stays true.
constexpr std::string_view kClear = "\x1b[0m\x1b[2J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// The escape sequence counts from 1 and takes the row first: row 14, column 8 becomes 15;9.
std::string moveTo(const CellPosition& zero_based) {
  return "\x1b[" + std::to_string(zero_based.row + 1) + ";" +
         std::to_string(zero_based.column + 1) + "H";
}

bool isPictureMode(PictureMode mode) {
  return mode == PictureMode::HalfBlocks || mode == PictureMode::Sextants ||
         mode == PictureMode::Sixel;
}

}  // namespace

bool TerminalPresenter::setTerminal(const TerminalSize& size, const TerminalCapabilities& caps) {
  const PictureLayout layout = choosePictureLayout(size, caps, look_.picture);
  const bool changed = size != size_ || layout != layout_;
  size_ = size;
  caps_ = caps;
  layout_ = layout;
  // Set but never cleared here, so a redraw still due survives a call that changes nothing.
  if (changed) redraw_ = true;
  return changed;
}

bool TerminalPresenter::drawsBlockCursor(const ScreenServices& screen) const {
  return screen.lineCursor().has_value() && screen.mode() == ScreenMode::Graphics &&
         isPictureMode(layout_.mode);
}

bool TerminalPresenter::pending(const ScreenServices& screen, bool block_cursor_shown) const {
  if (redraw_ || screen.changedSincePresented()) return true;
  // The phase counts only for a drawn block; the terminal blinks its own cursor without any bytes.
  return drawsBlockCursor(screen) && block_cursor_shown != shown_block_cursor_;
}

std::string TerminalPresenter::present(const ScreenServices& screen, bool block_cursor_shown) {
  std::string out;
  if (redraw_) {
    out += kClear;
    writer_.forget();
    sixel_shown_.reset();
    terminal_cursor_.reset();
    out += kHideCursor;
    redraw_ = false;
  }
  const TerminalPicture picture =
      composePicture(screen, layout_, size_, block_cursor_shown, look_.glyphs);
  content_left_out_ = content_left_out_ || picture.content_left_out;
  std::string drawing = writer_.update(picture.cells, picture.canvas.column, picture.canvas.row);
  if (picture.sixel_image) {
    const RgbImage& image = *picture.sixel_image;
    // The whole image is sent unless one of the same size is already shown.
    std::optional<PixelArea> changed = PixelArea{0, 0, image.width, image.height};
    if (sixel_shown_ && sixel_shown_->width == image.width && sixel_shown_->height == image.height)
      changed = changedArea(*sixel_shown_, image);
    if (changed) {
      // Widened to whole cells, because the cursor that places the sixel data can only stand on a
      // cell.
      const CellAlignedArea area = alignToCells(*changed, layout_.sixel_scale, size_.cell_width_px,
                                                size_.cell_height_px, image.width, image.height);
      drawing += moveTo(CellPosition{picture.sixel_cell.row + area.cell_row,
                                     picture.sixel_cell.column + area.cell_column});
      drawing += encodeSixel(image, layout_.sixel_scale, area.scaled);
    }
    sixel_shown_ = image;
  } else {
    sixel_shown_.reset();
  }
  // The terminal's cursor is hidden while cells are written under it, then put where it belongs.
  if (!drawing.empty() && terminal_cursor_) {
    out += kHideCursor;
    terminal_cursor_.reset();
  }
  out += drawing;
  // After a drawing the remembered position is empty, so the cursor is moved and shown again; if
  // it merely moved, the move alone is sent.
  if (picture.cursor && picture.cursor != terminal_cursor_) {
    out += moveTo(*picture.cursor);
    if (!terminal_cursor_) out += kShowCursor;
  } else if (!picture.cursor && terminal_cursor_) {
    out += kHideCursor;
  }
  terminal_cursor_ = picture.cursor;
  shown_block_cursor_ = block_cursor_shown;
  return out;
}
