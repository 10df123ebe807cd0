// Colours as the terminal is told them: 24-bit where it announces it, else the nearest of the
// 256-colour palette.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_colors.h"

enum class ColorDepth { TrueColor, Palette256 };

// From the COLORTERM variable ("truecolor" or "24bit" announce 24-bit colour); unset is empty.
ColorDepth colorDepthFromColorTerm(std::string_view colorterm);

// How far apart two colours are: the square of their distance in RGB.
int distanceSquared(Rgb a, Rgb b);

// The nearest entry of the 6 x 6 x 6 cube and the grey ramp (16..255); the first sixteen are left
// out because every terminal lets its user change them.
std::uint8_t nearestOf256(Rgb color);
// The colour of a palette entry 16..255 as xterm defines it.
Rgb colorOf256(std::uint8_t index);

enum class ColorLayer { Foreground, Background };

// The parameters of an SGR sequence that set one colour, e.g. "38;2;170;0;0" or "48;5;124".
std::string sgrColor(ColorLayer layer, Rgb color, ColorDepth depth);
