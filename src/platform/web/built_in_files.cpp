// Finding a built-in file by the path the game opens.
#include "platform/web/built_in_files.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 2> kDirectoryPrefixes{"/", "./"};

}  // namespace

const BuiltInFile* findBuiltInFile(std::span<const BuiltInFile> files, std::string_view path) {
  // At most one prefix is removed: "//board.GRH" becomes "/board.GRH", which then has to equal a
  // name exactly.
  for (const std::string_view prefix : kDirectoryPrefixes) {
    if (path.starts_with(prefix)) {
      path.remove_prefix(prefix.size());
      break;
    }
  }
  const auto found = std::find_if(files.begin(), files.end(),
                                  [path](const BuiltInFile& file) { return file.name == path; });
  // The result points into the caller's `files`, so it lasts no longer than that storage.
  return found == files.end() ? nullptr : &*found;
}
