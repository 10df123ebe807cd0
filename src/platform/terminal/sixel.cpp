// Sixel output: colour registers in percent, one band of six pixel rows at a time, each colour of
// the band a run-length coded row of sixels.
#include "platform/terminal/sixel.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kBandRows = 6;
constexpr char kSixelOffset = '?';  // a sixel's six bits are added to this character
constexpr int kShortestRepeat = 4;  // "!n" is worth it from four alike on
constexpr int kPercent = 100;
constexpr int kChannelMax = 255;

int percent(int channel) {
  return (channel * kPercent + kChannelMax / 2) / kChannelMax;
}

void appendRun(std::string& out, char sixel, int count) {
  if (count >= kShortestRepeat) {
    out += '!' + std::to_string(count) + sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

}  // namespace

std::string encodeSixel(const RgbImage& image, int scale, const PixelArea& area) {
  // The work goes by screen pixels, not by the terminal's: a scaled pixel repeats its screen
  // pixel, so a band's row of sixels is a run per screen column, at any scale.
  const int first_column = area.x / scale;
  const int end_column = (area.x + area.width + scale - 1) / scale;
  const auto columnRun = [&](int column) {
    return std::min(area.x + area.width, (column + 1) * scale) - std::max(area.x, column * scale);
  };
  std::vector<Rgb> colors;
  for (int y = area.y / scale; y < (area.y + area.height + scale - 1) / scale; ++y)
    for (int x = first_column; x < end_column; ++x)
      if (const Rgb c = image.at(x, y); std::find(colors.begin(), colors.end(), c) == colors.end())
        colors.push_back(c);

  // P2 = 1: pixels left unset keep what is under them, so no band is painted twice.
  std::string out =
      "\x1bP0;1;0q\"1;1;" + std::to_string(area.width) + ";" + std::to_string(area.height);
  for (std::size_t i = 0; i < colors.size(); ++i)
    out += "#" + std::to_string(i) + ";2;" + std::to_string(percent(colors[i].r)) + ";" +
           std::to_string(percent(colors[i].g)) + ";" + std::to_string(percent(colors[i].b));
  std::array<int, kBandRows> source_rows{};
  for (int band = area.y; band < area.y + area.height; band += kBandRows) {
    const int rows = std::min(kBandRows, area.y + area.height - band);
    for (int dy = 0; dy < rows; ++dy)
      source_rows[static_cast<std::size_t>(dy)] = (band + dy) / scale;
    bool first_color = true;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      std::string row;
      char run_sixel = 0;
      int run = 0;
      bool any = false;
      for (int x = first_column; x < end_column; ++x) {
        int bits = 0;
        for (int dy = 0; dy < rows; ++dy)
          if (image.at(x, source_rows[static_cast<std::size_t>(dy)]) == colors[i]) bits |= 1 << dy;
        any = any || bits != 0;
        const char sixel = static_cast<char>(kSixelOffset + bits);
        if (run > 0 && sixel != run_sixel) {
          appendRun(row, run_sixel, run);
          run = 0;
        }
        run_sixel = sixel;
        run += columnRun(x);
      }
      if (!any) continue;
      if (run_sixel != kSixelOffset) appendRun(row, run_sixel, run);  // no trailing empty run
      out += first_color ? "" : "$";
      out += "#" + std::to_string(i) + row;
      first_color = false;
    }
    if (band + kBandRows < area.y + area.height) out += '-';
  }
  out += "\x1b\\";
  return out;
}

std::optional<PixelArea> changedArea(const RgbImage& before, const RgbImage& after) {
  int x0 = after.width;
  int y0 = after.height;
  int x1 = -1;
  int y1 = -1;
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x)
      if (before.at(x, y) != after.at(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  return PixelArea{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

CellAlignedArea alignToCells(const PixelArea& changed, int scale, int cell_width_px,
                             int cell_height_px, int picture_width, int picture_height) {
  const int scaled_width = picture_width * scale;
  const int scaled_height = picture_height * scale;
  const int first_column = changed.x * scale / cell_width_px;
  const int first_row = changed.y * scale / cell_height_px;
  const int end_x = std::min(
      ((changed.x + changed.width) * scale + cell_width_px - 1) / cell_width_px * cell_width_px,
      scaled_width);
  const int end_y = std::min(
      ((changed.y + changed.height) * scale + cell_height_px - 1) / cell_height_px * cell_height_px,
      scaled_height);
  const int x = first_column * cell_width_px;
  const int y = first_row * cell_height_px;
  return {{x, y, end_x - x, end_y - y}, first_column, first_row};
}
