// Loading the three picture files and putting them on the screen.
#include "table/picture_files.h"

#include <filesystem>
#include <fstream>

#include "platform/process_exit.h"
#include "table/table_drawing.h"

namespace {

constexpr std::size_t kFileHeaderBytes = 7;
constexpr std::size_t kLengthOffset = 5;
constexpr int kBitsPerByte = 8;
// A picture record begins with its width in bits and its height in rows, a word each.
constexpr std::size_t kRecordHeaderBytes = 4;
constexpr std::size_t kHeightOffset = 2;
constexpr int kBitsPerPixel = 2;

struct PictureSlot {
  std::span<const std::uint8_t> buffer;
  PixelPoint at;
  std::string_view file_name;
};

PictureSlot slotOf(const GameState& state, GamePicture picture) {
  using namespace table_layout;
  switch (picture) {
    case GamePicture::Board:
      return {state.boardImage, kBoardOrigin, kBoardFileName};
    case GamePicture::WheelAtRest:
      return {state.wheelImage1, kWheelOrigin, kWheelAtRestFileName};
    case GamePicture::WheelTurned:
      return {state.wheelImage2, kWheelOrigin, kWheelTurnedFileName};
  }
  throw FatalError("Unknown picture");
}

int wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] | (bytes[offset + 1] << kBitsPerByte);
}

[[noreturn]] void fail(std::string_view message, std::string_view name,
                       const std::string& detail = {}) {
  std::string text = std::string(message) + ": " + std::string(name);
  if (!detail.empty()) text += " (" + detail + ")";
  throw FatalError(text);
}

}  // namespace

void loadPictureFile(std::string_view name, std::span<std::uint8_t> buffer) {
  std::ifstream in{std::string(name), std::ios::binary};
  // A directory opens as a stream but can never be read as a picture file.
  std::error_code ignored;
  if (!in || std::filesystem::is_directory(std::string(name), ignored))
    fail("File not found", name);
  std::array<std::uint8_t, kFileHeaderBytes> header{};
  in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  if (static_cast<std::size_t>(in.gcount()) < header.size()) fail("Bad file mode", name);
  // The first five header bytes (type, segment, offset) say nothing the game needs.
  const auto length = static_cast<std::size_t>(wordAt(header, kLengthOffset));
  // Departure: a declared length beyond the buffer is refused, naming the file, not read past it.
  if (length > buffer.size())
    fail("Picture data longer than its buffer", name,
         std::to_string(length) + " bytes, at most " + std::to_string(buffer.size()));
  // Departure: a file whose data cannot be a picture (too short for a record, or a picture of
  // no pixels, as a file of zeros gives) is refused by name, not played on a blank table.
  if (length < kRecordHeaderBytes)
    fail("Damaged picture file", name,
         "no room for a picture in " + std::to_string(length) + " bytes");
  in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(length));
  if (static_cast<std::size_t>(in.gcount()) < length) fail("Bad file mode", name);
  if (wordAt(buffer, 0) / kBitsPerPixel == 0 || wordAt(buffer, kHeightOffset) == 0)
    fail("Damaged picture file", name, "a picture of no pixels");
}

void putGamePicture(Game& game, GamePicture picture, PutMode mode) {
  const PictureSlot slot = slotOf(game.state, picture);
  switch (ScreenServices::pictureFit(slot.at.x, slot.at.y, slot.buffer)) {
    case PictureFit::OffScreen:
      fail("Illegal function call", slot.file_name);
    case PictureFit::LargerThanBuffer:
      fail("Picture larger than its buffer", slot.file_name,
           "at most " + std::to_string(slot.buffer.size()) + " bytes");
    case PictureFit::Fits:
      break;
  }
  game.screen.putPicture(slot.at.x, slot.at.y, slot.buffer, mode);
}

void loadWheelImages(Game& game) {
  loadPictureFile(table_layout::kWheelAtRestFileName, game.state.wheelImage1);
  loadPictureFile(table_layout::kWheelTurnedFileName, game.state.wheelImage2);
}

void loadBoard(Game& game) {
  loadPictureFile(table_layout::kBoardFileName, game.state.boardImage);
  drawTableFirstTime(game);
}
