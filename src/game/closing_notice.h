// The closing notice on the 80-column text screen: its lines, where they stand, their colours.
#pragma once

#include <optional>
#include <span>
#include <string_view>

// A line of the notice; `color`, when given, is set (on background 0) after moving to the
// line's place and before writing it, and holds for the lines after it.
struct NoticeLine {
  int row = 0;
  int column = 0;
  std::optional<int> color;
  std::string_view text;
};

namespace text_color {
inline constexpr int kBlue = 1;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kBlinkingGreen = 18;
}  // namespace text_color

// The colour the text screen is set to when the notice begins.
inline constexpr int kNoticeStartColor = text_color::kBlue;
inline constexpr int kNoticeBackgroundColor = 0;

// The lines in the order they are written.
std::span<const NoticeLine> closingNotice();
