// Placeholder: writes the picture files into the directory given.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  for (const char* name : {"board.GRH", "wheel1.GRH", "wheel2.GRH"}) {
    std::FILE* f = std::fopen((std::string(argv[1]) + "/" + name).c_str(), "wb");
    if (!f) return 1;
    std::fclose(f);
  }
  return 0;
}
