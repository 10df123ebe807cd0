// make-pictures DIRECTORY: draws the game's board and wheel pictures and writes board.GRH,
// wheel1.GRH and wheel2.GRH into DIRECTORY.
#include <exception>
#include <iostream>

#include "picture_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-pictures DIRECTORY\n";
    return 2;
  }
  try {
    writeGamePictures(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "make-pictures: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
