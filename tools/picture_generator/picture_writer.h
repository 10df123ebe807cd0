// Picture files: a 7-byte header (type byte, two ignored words, the data length) and the data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

inline constexpr std::uint8_t kPictureFileType = 0xFD;
inline constexpr std::size_t kPictureFileHeaderBytes = 7;

// The whole file for a picture record.
std::vector<std::uint8_t> pictureFileBytes(std::span<const std::uint8_t> record);

// Writes the file; throws std::runtime_error naming the path when it cannot.
void writePictureFile(const std::filesystem::path& path, std::span<const std::uint8_t> record);

// Draws the board and both wheel frames and writes them into `directory`.
void writeGamePictures(const std::filesystem::path& directory);
