// Writing a palette image, or an RGBA one, as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/kit/picture/screen_render.h"

// Departure: the whole file's bytes, by the script's own writer rather than libpng: the same for
// the same image in every build.
std::vector<std::uint8_t> encodePng(const IndexedImage& image);

// An 8-bit RGBA image of `width` x `height` pixels (red, green, blue, alpha each), as the icons
// use.
std::vector<std::uint8_t> encodeRgbaPng(int width, int height, std::span<const std::uint8_t> rgba);

// Each writes its file whole or not at all; throws std::runtime_error naming it when it cannot.
void writePngFile(const std::filesystem::path& path, const IndexedImage& image);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
