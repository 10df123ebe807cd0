// The 8 x 8 font of the text cells, drawn for this game: printable ASCII, 32 to 126.
#pragma once

#include <array>
#include <cstdint>

// One byte per pixel row, top row first; bit 7 is the leftmost pixel. Characters outside the
// printable range give the glyph of '?'.
const std::array<std::uint8_t, 8>& glyph(char ch);
