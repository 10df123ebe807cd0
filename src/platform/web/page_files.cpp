// The page's opening of files: the C library's fopen and stat, replaced in the page's program
// alone, open and describe the built-in files, read-only, and find nothing else.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/web/built_in_files.h"

extern "C" FILE* fopen(const char* path, const char* mode) {
  const BuiltInFile* file = path != nullptr ? findBuiltInFile(builtInFiles(), path) : nullptr;
  if (file == nullptr || mode == nullptr ||
      std::string_view(mode).find_first_of("wa+") != std::string_view::npos) {
    errno = file == nullptr ? ENOENT : EACCES;
    return nullptr;
  }
  // The stream only reads: fmemopen's buffer is not written through a read-only stream.
  return fmemopen(const_cast<std::uint8_t*>(file->bytes.data()), file->bytes.size(), "rb");
}

extern "C" int stat(const char* path, struct stat* out) {
  const BuiltInFile* file = path != nullptr ? findBuiltInFile(builtInFiles(), path) : nullptr;
  if (file == nullptr) {
    errno = ENOENT;
    return -1;
  }
  *out = {};
  out->st_mode = S_IFREG | S_IRUSR | S_IRGRP | S_IROTH;
  out->st_size = static_cast<off_t>(file->bytes.size());
  return 0;
}
