// make-icon: draws the desktop icon from a wheel picture file and writes it as a PNG.
// Usage: make-icon PICTURE.GRH OUTPUT.png SIZE
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_image.h"

namespace {

constexpr int kArgumentCount = 4;
constexpr int kBitDepth = 8;
constexpr int kChannels = 4;

bool writePng(const std::string& path, const RgbaImage& image) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // Set after setjmp and read after a possible longjmp back to it.
  volatile bool ok = false;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), kBitDepth, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
      png_write_row(png, &image.pixels[static_cast<std::size_t>(y * image.width * kChannels)]);
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != kArgumentCount) {
    std::cerr << "usage: make-icon PICTURE.GRH OUTPUT.png SIZE\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  const int size_px = std::atoi(argv[3]);
  if (size_px <= 0) {
    std::cerr << "make-icon: the size must be a positive number of pixels\n";
    return 2;
  }
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << "make-icon: cannot read " << input << "\n";
    return 1;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  try {
    if (!writePng(output, iconFromPictureFile(bytes, size_px))) {
      std::cerr << "make-icon: cannot write " << output << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "make-icon: " << input << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
