# Writes the C++ source that builds files into the page (the list and bytes that builtInFiles()
# gives), and the forgetting of one for the test site.
# Usage: cmake -DOUTPUT=FILE.cpp -DFILES="a|b|c" -P embed_files.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(path ${FILES})
  get_filename_component(name ${path} NAME)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const std::uint8_t kFile${index}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    BuiltInFile{\"${name}\", kFile${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Written by embed_files.cmake: the files built into the page.
#include <algorithm>
#include <array>

#include \"platform/web/built_in_files.h\"

namespace {
// clang-format off
${arrays}
std::array<BuiltInFile, ${index}> g_files{
${entries}};
// clang-format on
std::size_t g_count = g_files.size();
}  // namespace

std::span<const BuiltInFile> builtInFiles() {
  return {g_files.data(), g_count};
}

void forgetBuiltInFile(std::string_view name) {
  const auto end = g_files.begin() + static_cast<std::ptrdiff_t>(g_count);
  const auto kept = std::remove_if(g_files.begin(), end,
                                   [name](const BuiltInFile& file) { return file.name == name; });
  g_count = static_cast<std::size_t>(kept - g_files.begin());
}
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
