// The files built into the page.
// Departure: no emscripten file system: the three picture files, which the game opens by name from
// its current directory as everywhere else. The page links no file system of emscripten's (13 kB of
// compressed script); the game's opening of a file comes here instead (page_files.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct BuiltInFile {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// The file that `path` names among `files`: a bare name or one in the root or current directory
// ("board.GRH", "/board.GRH", "./board.GRH"); null for any other path.
const BuiltInFile* findBuiltInFile(std::span<const BuiltInFile> files, std::string_view path);

// The page's files (written at build time, built_in_pictures.cpp), less those forgotten.
std::span<const BuiltInFile> builtInFiles();
// The test site's tests take a file away, to see the page report it missing.
void forgetBuiltInFile(std::string_view name);
