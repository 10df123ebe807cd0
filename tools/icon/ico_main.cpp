// make-ico: draws the Windows program icon from a wheel picture file, in several sizes.
// Usage: make-ico PICTURE.GRH OUTPUT.ico SIZE...
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ico_file.h"
#include "icon_image.h"

// Reads the picture file once, draws an icon from those bytes for each size in argument order, and
// encodes them all into one icon file. Status 2 means too few arguments, 1 a failed read, drawing,
// encoding or write.
int main(int argc, char** argv) {
  constexpr int kFirstSize = 3;
  if (argc <= kFirstSize) {
    std::cerr << "usage: make-ico PICTURE.GRH OUTPUT.ico SIZE...\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "make-ico: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  try {
    std::vector<RgbaImage> images;
    // Text that is not a number becomes 0, which encodeIco refuses along with negative sizes and
    // those above 256.
    for (int i = kFirstSize; i < argc; ++i)
      images.push_back(iconFromPictureFile(bytes, std::atoi(argv[i])));
    const std::vector<std::uint8_t> ico = encodeIco(images);
    // Opened only after encoding succeeds, so a refused size leaves an existing output file
    // untouched.
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (!out) {
      std::cerr << "make-ico: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "make-ico: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
