// A Windows icon file (.ico) holding the icon at several sizes, each as an uncompressed 32-bit
// bitmap with its alpha channel (and the all-clear mask that the format still asks for).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "icon_image.h"

// Every image square, 1 to 256 pixels a side; throws std::invalid_argument otherwise.
std::vector<std::uint8_t> encodeIco(std::span<const RgbaImage> images);
