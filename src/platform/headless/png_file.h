// Writing a palette image as a PNG file.
#pragma once

#include <filesystem>

#include "platform/kit/screen_render.h"

// Throws std::runtime_error when the file cannot be written.
void writePngFile(const std::filesystem::path& path, const IndexedImage& image);
