// The one record of game state, shared by every operation of the game for the whole process.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/amount.h"

// Outside bets, indexed 1 to 10 in this order.
enum class OutsideBet : int {
  Black = 1,
  Red,
  Odd,
  Even,
  First12,
  Second12,
  Third12,
  Column1,
  Column2,
  Column3,
};

inline constexpr Amount kStartingMoney = 200;
inline constexpr int kNumberZero = 37;        // winningNumber / insideBets index of 0
inline constexpr int kNumberDoubleZero = 38;  // and of 00
inline constexpr int kInsideCount = 38;
inline constexpr int kLowestNumber = 1;  // the numbers of the table, 1..36
inline constexpr int kHighestNumber = 36;

// The red numbers; the other eighteen of 1..36 are black.
inline constexpr std::array<int, 18> kRedNumbers = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                    19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr bool isRedNumber(int number) {
  for (int red : kRedNumbers)
    if (red == number) return true;
  return false;
}
inline constexpr int kOutsideCount = 10;
inline constexpr std::size_t kBoardImageBytes = 32000;
inline constexpr std::size_t kWheelImageBytes = 4000;

struct NumberTraits {
  std::string parity;  // "O", "E"
  std::string dozen;   // "1", "2", "3"
  std::string column;  // "1", "2", "3"
  std::string color;   // "R", "B"
};

struct GameState {
  Amount money = 0;
  Amount totalBet = 0;
  Amount winnings = 0;
  Amount lastWinnings = 0;
  int winningNumber = 0;  // 1..38, 37 is 0 and 38 is 00; 0 before the first draw
  NumberTraits traits;
  int spinTurns = 0;
  int background = 0;
  int palette = 0;
  std::string musicChoice;
  std::string rideArmed;
  std::string ride;
  std::string numberEntry;
  std::string outsideEntry;
  // Index 0 is unused so that the indexes read as in the rules: 1..38 and 1..10.
  std::array<Amount, kInsideCount + 1> insideBets{};
  std::array<Amount, kOutsideCount + 1> outsideBets{};
  std::array<Amount, kInsideCount + 1> rideInsideBets{};
  std::array<Amount, kOutsideCount + 1> rideOutsideBets{};
  std::array<std::uint8_t, kBoardImageBytes> boardImage{};
  std::array<std::uint8_t, kWheelImageBytes> wheelImage1{};
  std::array<std::uint8_t, kWheelImageBytes> wheelImage2{};
};
