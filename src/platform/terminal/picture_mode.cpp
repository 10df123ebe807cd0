// The choice of the terminal's picture.
#include "platform/terminal/picture_mode.h"

#include <algorithm>

#include "platform/screen_services.h"

using namespace picture_limits;

PictureLayout choosePictureLayout(const TerminalSize& size, const TerminalCapabilities& caps) {
  if (size.columns >= kHalfBlockColumns && size.rows >= kHalfBlockRows)
    return {PictureMode::HalfBlocks, 0};
  const bool fits_text = size.columns >= kCompactColumns && size.rows >= kCompactRows;
  if (fits_text && caps.sixel && size.cell_width_px > 0 && size.cell_height_px > 0) {
    const int scale = std::min(size.columns * size.cell_width_px / ScreenServices::kWidth,
                               size.rows * size.cell_height_px / ScreenServices::kHeight);
    if (scale >= 1) return {PictureMode::Sixel, scale};
  }
  if (size.columns >= kSextantColumns && size.rows >= kSextantRows)
    return {PictureMode::Sextants, 0};
  if (fits_text) return {PictureMode::Compact, 0};
  return {PictureMode::TooSmall, 0};
}

std::string tooSmallMessage(const TerminalSize& size) {
  const std::string needed = std::to_string(kCompactColumns) + " x " + std::to_string(kCompactRows);
  const std::string now = std::to_string(size.columns) + " x " + std::to_string(size.rows);
  // The longest form that fits the line, so that the size needed is always read whole.
  const std::string forms[] = {
      "Quorva Roulette needs a terminal of at least " + needed + " (this one is " + now + ")",
      "Quorva Roulette needs at least " + needed + " (this is " + now + ")",
      "Needs " + needed + ", is " + now,
      needed,
  };
  for (const std::string& form : forms)
    if (static_cast<int>(form.size()) <= size.columns) return form;
  return needed;
}
