// make-icon: draws the desktop icon from a wheel picture file and writes it as a PNG.
// Usage: make-icon PICTURE.GRH OUTPUT.png SIZE
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_image.h"
#include "platform/headless/png_file.h"

namespace {

// Checks the arguments, reads the whole picture file, has iconFromPictureFile draw it at the one
// size asked for, and writes the result as a PNG. Status 2 marks wrong usage, 1 a failure while
// reading or drawing. The count includes the program's own name.
constexpr int kArgumentCount = 4;

}  // namespace

int main(int argc, char** argv) {
  if (argc != kArgumentCount) {
    std::cerr << "usage: make-icon PICTURE.GRH OUTPUT.png SIZE\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  const int size_px = std::atoi(argv[3]);
  // Text without a leading number comes out of atoi as 0, so this one test refuses it together
  // with zero and negative sizes.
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
    const RgbaImage icon = iconFromPictureFile(bytes, size_px);
    writeFile(output, encodeRgbaPng(icon.width, icon.height, icon.pixels));
  } catch (const std::exception& e) {
    std::cerr << "make-icon: " << input << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
