// Fuzzes the terminal's size and its answers to the game's queries (device attributes, cell size)
// through the picture's choice, layout, cell encoders, sixel path and output, as the terminal host
// takes them: whatever a terminal claims, the picture stays within the terminal and within the
// caps, and one frame's work and output stay bounded.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_presenter.h"

namespace {

// A frame never sends more than this: a whole sixel picture at the largest scale is under 1 MB.
constexpr std::size_t kMostFrameBytes = 4u << 20;
constexpr int kSixelAttribute = 4;
constexpr std::size_t kHeaderBytes = 10;

[[noreturn]] void unsound(const char* what) {
  std::fprintf(stderr, "unsound outcome: %s\n", what);
  std::abort();
}

int u16(std::span<const std::uint8_t> data, std::size_t at) {
  return data[at] | (data[at + 1] << 8);
}

// A screen with what the pictures treat apart: text, drawing, an empty row, the line cursor.
ScreenServices fuzzScreen(std::uint8_t shape) {
  ScreenServices screen;
  if ((shape & 1) != 0) {
    screen.setTextMode();
    screen.setTextPosition(3, 1);
    screen.printText("Thank you for playing", false);
    return screen;
  }
  screen.setGraphicsMode();
  screen.setColorScheme(shape >> 1 & 1, (shape >> 2) % 5);
  screen.fillBox(0, 0, 319, 7 + (shape >> 4) * 8, 1);
  screen.drawBox(10, 10, 200, 100, 2);
  screen.setTextPosition(15, 3);
  screen.printText("Your Bet?", false);
  if ((shape & 8) != 0) screen.setLineCursor(CellPosition{15, 13});
  return screen;
}

}  // namespace

// The input: columns, rows, width and height in pixels (16 bits each, as the window size gives
// them), the picture asked for, the look and the screen's shape; then the terminal's answers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  if (input.size() < kHeaderBytes) return 0;
  TerminalSize terminal =
      terminalSizeOf(u16(input, 0), u16(input, 2), u16(input, 4), u16(input, 6));
  const std::uint8_t options = input[8];
  const TerminalLook look{static_cast<ColorDepth>(options % 4),
                          (options & 4) != 0 ? GlyphSet::ConsoleFont : GlyphSet::Unicode,
                          static_cast<PictureRequest>((options >> 3) % 6)};
  ScreenServices screen = fuzzScreen(input[9]);

  TerminalPresenter presenter(look);
  TerminalCapabilities caps;
  presenter.setTerminal(terminal, caps);
  KeyDecoder decoder;
  const auto now = KeyDecoder::Clock::now();
  const std::string answers(input.begin() + kHeaderBytes, input.end());
  auto inputs = decoder.feed(answers, now);
  for (const auto& late : decoder.expire(now + std::chrono::seconds(1))) inputs.push_back(late);
  for (const TerminalInput& answer : inputs) {
    if (const auto* attributes = std::get_if<DeviceAttributes>(&answer)) {
      caps.sixel = attributes->has(kSixelAttribute);
    } else if (const auto* cell = std::get_if<CellSizeReport>(&answer)) {
      terminal = withCellSize(terminal, cell->width_px, cell->height_px);
    }
    presenter.setTerminal(terminal, caps);
  }

  const PictureLayout& layout = presenter.layout();
  const TerminalPicture picture = composePicture(screen, layout, terminal, true, look.glyphs);
  const CellArea& canvas = picture.canvas;
  if (canvas.columns > picture_limits::kCanvasColumns || canvas.rows > picture_limits::kCanvasRows)
    unsound("the canvas is larger than the largest picture");
  if (canvas.column < 0 || canvas.row < 0 || canvas.column + canvas.columns > terminal.columns ||
      canvas.row + canvas.rows > terminal.rows)
    unsound("the canvas leaves the terminal");
  if (layout.mode != PictureMode::TooSmall &&
      (layout.columns > terminal.columns || layout.rows > terminal.rows))
    unsound("the picture is larger than the terminal");
  if (layout.sixel_scale > picture_limits::kMaxSixelScale) unsound("the sixel scale is not capped");
  if (picture.sixel_image && (picture.sixel_cell.column + layout.columns > terminal.columns ||
                              picture.sixel_cell.row + layout.rows > terminal.rows))
    unsound("the sixel picture leaves the terminal");
  if (picture.cursor && (picture.cursor->column >= terminal.columns ||
                         picture.cursor->row >= terminal.rows || picture.cursor->column < 0))
    unsound("the cursor leaves the terminal");

  if (presenter.present(screen, true).size() > kMostFrameBytes) unsound("a frame is too large");
  screen.markPresented();
  screen.printText("7", false);
  if (presenter.present(screen, false).size() > kMostFrameBytes) unsound("a change is too large");
  return 0;
}
