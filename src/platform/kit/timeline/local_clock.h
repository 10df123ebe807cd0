// The time of day on the local clock, as the game reads it: hundredths of a second since midnight.
#pragma once

#include <chrono>
#include <cstdint>

std::int64_t centisecondsSinceLocalMidnight(std::chrono::system_clock::time_point now);
