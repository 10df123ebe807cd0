// Writing a palette image as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/kit/picture/screen_render.h"

// The whole file's bytes: the same for the same image in every build.
std::vector<std::uint8_t> encodePng(const IndexedImage& image);

// Throws std::runtime_error when the file cannot be written.
void writePngFile(const std::filesystem::path& path, const IndexedImage& image);
