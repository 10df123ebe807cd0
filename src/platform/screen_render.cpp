// Placeholder until the screen services land.
#include "platform/screen_render.h"

IndexedImage renderScreen(const ScreenServices&, bool) {
  return IndexedImage{320, 200, std::vector<std::uint8_t>(320 * 200), std::vector<Rgb>(4)};
}
std::string readTextGrid(const ScreenServices&) { return std::string(25, '\n'); }
