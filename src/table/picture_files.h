// The three picture files: loading them into their buffers, and putting a buffer on the screen
// with the checks that name its file when the picture cannot be drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/game.h"
#include "table/table_layout.h"

enum class GamePicture { Board, WheelAtRest, WheelTurned };

// Reads the picture file `name` from the current directory into `buffer`, from its first byte.
// Throws FatalError "File not found: <name>" when it cannot be opened, "Bad file mode: <name>"
// when it is shorter than its 7-byte header or than 7 + the declared length, and a message naming
// the file when the declared length is larger than the buffer, and "Damaged picture file: <name>"
// when the data cannot be a picture (no room for its width and height, or no pixels).
void loadPictureFile(std::string_view name, std::span<std::uint8_t> buffer);

// Puts the picture at its fixed place; throws FatalError naming the file when it does not fit.
void putGamePicture(Game& game, GamePicture picture, PutMode mode);
