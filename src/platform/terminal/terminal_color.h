// Colours as the terminal is told them: 24-bit where it announces it, else the nearest of the
// 256-colour palette, of the sixteen standard colours, or none, as its database entry says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen_colors.h"

enum class ColorDepth { TrueColor, Palette256, Palette16, None };

// Departure: colours by the terminal database.
// From the COLORTERM variable ("truecolor" or "24bit" announce 24-bit colour; unset is empty)
// and the colour count of the terminal database's entry (none when TERM has no entry): 16
// colours for an entry of 8 to 255, none below 8.
ColorDepth colorDepthFor(std::string_view colorterm, std::optional<int> database_colors);

// How far apart two colours are: the square of their distance in RGB.
int distanceSquared(Rgb a, Rgb b);

// The nearest entry of the 6 x 6 x 6 cube and the grey ramp (16..255); the first sixteen are left
// out because every terminal lets its user change them.
std::uint8_t nearestOf256(Rgb color);
// The colour of a palette entry 16..255 as xterm defines it.
Rgb colorOf256(std::uint8_t index);
// The nearest of the sixteen standard colours (0..7 and their bright forms 8..15, in the order of
// the SGR codes), in the shades of the PC's display, which the game's colours are.
std::uint8_t nearestOf16(Rgb color);

enum class ColorLayer { Foreground, Background };

// The parameters of an SGR sequence that set one colour, e.g. "38;2;170;0;0", "48;5;124" or
// "91"; empty where the terminal has no colours.
std::string sgrColor(ColorLayer layer, Rgb color, ColorDepth depth);
