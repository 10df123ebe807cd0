// The program's own path from the loader, in UTF-16, so that any folder name is kept.
#include "platform/kit/windows/program_directory.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

bool enterProgramDirectory() {
  // Long paths may pass MAX_PATH; the buffer grows until the whole name fits.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return false;
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    name.resize(name.size() * 2);
  }
  std::error_code error;
  std::filesystem::current_path(std::filesystem::path(name).parent_path(), error);
  return !error;
}
