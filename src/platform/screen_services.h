// The screen facade: the 320 x 200 four-colour graphics screen with its 40 x 25 text grid, and the
// 80 x 25 sixteen-colour text screen. Every host shows this one in-memory screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/amount.h"

enum class ScreenMode { Graphics, Text };
enum class PutMode { Copy, Xor };

struct TextCell {
  // A foreground of 16 and above is the colour 16 lower, blinking.
  static constexpr std::uint8_t kBlinkFlag = 16;

  char ch = ' ';
  std::uint8_t foreground = 7;  // 0..31
  std::uint8_t background = 0;  // 0..7

  bool blinks() const { return foreground >= kBlinkFlag; }
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

struct CellPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

class ScreenObserver;  // the host contract: platform/host/host_contract.h

// Whether a picture record, put with its top-left pixel at a place, lies wholly on the screen
// and within the bytes that hold it.
enum class PictureFit { Fits, OffScreen, LargerThanBuffer };

class ScreenServices {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  static constexpr int kRows = 25;
  static constexpr int kGraphicsColumns = 40;
  static constexpr int kTextColumns = 80;
  static constexpr int kCellSize = 8;
  // Text on the graphics screen: the glyph in this colour on colour 0.
  static constexpr int kGlyphColor = 3;

  ScreenServices();

  // Modes and colours.
  void setGraphicsMode();
  void setTextMode();
  void setColorScheme(int background, int palette);
  void setTextColor(int foreground, int background);
  void clearScreen();

  // Text output, both modes.
  void setTextPosition(int row, int column);
  void printText(std::string_view text, bool endLine);
  void printNumber(Amount value);
  void printNumberField(std::string_view format, Amount value);

  // Drawing, graphics mode only. Pixels off the screen are skipped.
  void drawBox(int x1, int y1, int x2, int y2, int color);
  void fillBox(int x1, int y1, int x2, int y2, int color);
  void drawCircle(int x, int y, double radius, int color);
  // Throws FatalError("Illegal function call") when the picture would not lie wholly on the
  // screen, and FatalError naming the shortfall when the record needs more bytes than `picture`.
  void putPicture(int x, int y, std::span<const std::uint8_t> picture, PutMode mode);
  // The checks putPicture makes, for callers that name the picture in their own message. A record
  // too short for its width and height is LargerThanBuffer; off the screen is told first.
  static PictureFit pictureFit(int x, int y, std::span<const std::uint8_t> picture);
  int pixelColor(int x, int y) const;

  // Read access for hosts and tests.
  ScreenMode mode() const { return mode_; }
  int columns() const { return mode_ == ScreenMode::Graphics ? kGraphicsColumns : kTextColumns; }
  int background() const { return background_; }
  int palette() const { return palette_; }
  CellPosition cursor() const { return cursor_; }
  const std::array<std::uint8_t, kWidth * kHeight>& frame() const { return frame_; }
  // Text mode cells, row and column from 1.
  const TextCell& textCell(int row, int column) const;
  // Where the line entry's block cursor stands, if a line is being entered (drawn by hosts only,
  // never part of the frame).
  std::optional<CellPosition> lineCursor() const { return line_cursor_; }
  // Moving, showing or hiding the cursor changes what a host shows, as drawing does.
  void setLineCursor(std::optional<CellPosition> position);

  // Presentation bookkeeping for hosts; an observer is set through ScreenObserverRegistration.
  bool changedSincePresented() const { return changed_; }
  // Whether the line cursor moved (or came or went) since the last presentation.
  bool lineCursorMovedSincePresented() const { return line_cursor_moved_; }
  void markPresented();

 private:
  friend class ScreenObserverRegistration;
  void setObserver(ScreenObserver* observer) { observer_ = observer; }

  void putCharacter(char ch);
  void newLine();
  void noteTextCellWrite(int row, int column, bool changes);
  static std::size_t cellIndex(int row, int column);
  // Whether the graphics cell already shows `ch` in colour 3 on colour 0, pixel for pixel.
  bool graphicsCellShows(int row, int column, char ch) const;
  void drawGlyphCell(int row, int column, char ch);
  void setPixel(long long x, long long y, int color);

  ScreenMode mode_ = ScreenMode::Graphics;
  std::array<std::uint8_t, kWidth * kHeight> frame_{};
  std::array<TextCell, kRows * kTextColumns> text_cells_{};
  // Text cells written since the last presentation, 80 to a row in both modes.
  std::array<bool, kRows * kTextColumns> unpresented_cells_{};
  CellPosition cursor_{};
  int background_ = 0;
  int palette_ = 0;
  std::uint8_t text_foreground_ = 7;
  std::uint8_t text_background_ = 0;
  std::optional<CellPosition> line_cursor_;
  ScreenObserver* observer_ = nullptr;
  bool changed_ = true;
  bool line_cursor_moved_ = false;
};
