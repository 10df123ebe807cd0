// The desktop icon drawn from one of the game's wheel pictures: the picture as the table shows it
// in the first colour scheme, the colour around it made transparent, centred on a square.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: red, green, blue, alpha
};

// `picture_file` is the whole content of a picture file (7-byte header, then one picture record).
// Throws std::runtime_error naming what is wrong when the file holds no picture.
RgbaImage iconFromPictureFile(std::span<const std::uint8_t> picture_file, int size_px);
