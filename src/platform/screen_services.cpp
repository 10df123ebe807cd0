// Placeholder until the screen services land.
#include "platform/screen_services.h"

ScreenServices::ScreenServices() = default;
void ScreenServices::setGraphicsMode() {}
void ScreenServices::setTextMode() {}
void ScreenServices::setColorScheme(int, int) {}
void ScreenServices::setTextColor(int, int) {}
void ScreenServices::clearScreen() {}
void ScreenServices::setTextPosition(int, int) {}
void ScreenServices::printText(std::string_view, bool) {}
void ScreenServices::printNumber(Amount) {}
void ScreenServices::printNumberField(std::string_view, Amount) {}
void ScreenServices::drawBox(int, int, int, int, int) {}
void ScreenServices::fillBox(int, int, int, int, int) {}
void ScreenServices::drawCircle(int, int, double, int) {}
void ScreenServices::putPicture(int, int, std::span<const std::uint8_t>, PutMode) {}
int ScreenServices::pixelColor(int, int) const { return 0; }
const TextCell& ScreenServices::textCell(int row, int column) const {
  return text_cells_[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
}
void ScreenServices::markPresented() { changed_ = false; }
void ScreenServices::putCharacter(char) {}
void ScreenServices::newLine() {}
void ScreenServices::noteTextCellWrite(int, int, bool) {}
