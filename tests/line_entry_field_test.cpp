// The line entries of the bet dialogue through roulette-script's session: what is typed, and the
// entry's own "Redo from start", stay in the message box over the whole table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/key_names.h"
#include "platform/headless/script_session.h"
#include "platform/kit/picture/screen_render.h"
#include "support/text_grid.h"
#include "table/table_layout.h"

namespace {

using Frame = std::array<std::uint8_t, ScreenServices::kWidth * ScreenServices::kHeight>;

// The screen each time the game waited for a key and none was left.
struct Stop {
  Frame frame{};
  std::string grid;
};

// The pixels of the message box's text area, rows 15 to 23, columns 3 to 17.
constexpr PixelRect kMessageText{
    (table_layout::kMessageBoxColumn - 1) * ScreenServices::kCellSize,
    (table_layout::kMessageBoxFirstRow - 1) * ScreenServices::kCellSize,
    table_layout::kMessageBoxLastColumn* ScreenServices::kCellSize - 1,
    table_layout::kMessageBoxLastRow* ScreenServices::kCellSize - 1};

class LineEntryFieldTest : public ::testing::Test {
 protected:
  // The picture files are read from the current directory, where the build draws them.
  void SetUp() override { std::filesystem::current_path(QUORVA_BUILD_DIR); }

  // Plays the whole game, typing the batches of keys one after the other, each when the one
  // before has run out; keeps the screen at every such stop, the last one included.
  static std::vector<Stop> play(const std::vector<std::string>& batches) {
    ScriptSession session(ScriptRecording{"", false, false});
    std::vector<Stop> stops;
    std::size_t next = 0;
    const auto type_next = [&](KeyBuffer& keys) {
      std::string error;
      for (const Key& key : parseKeysText(batches.at(next++), error)) keys.push(key);
      EXPECT_TRUE(error.empty()) << error;
    };
    type_next(session.system().keyBuffer());
    session.systemHost().setKeyRefill([&](KeyBuffer& keys) {
      stops.push_back(Stop{session.screen().frame(), readTextGrid(session.screen())});
      if (next == batches.size()) return false;
      type_next(keys);
      return true;
    });
    std::string error;
    EXPECT_EQ(session.run(error), kExitScriptEnded) << error;
    return stops;
  }

  // How many pixels outside the message box's text area differ, naming the first.
  static int changedOutsideTheBox(const Frame& before, const Frame& after, std::string& first) {
    int changed = 0;
    for (int y = 0; y < ScreenServices::kHeight; ++y) {
      for (int x = 0; x < ScreenServices::kWidth; ++x) {
        if (kMessageText.contains({x, y})) continue;
        const auto index = static_cast<std::size_t>(y * ScreenServices::kWidth + x);
        if (before[index] == after[index]) continue;
        if (changed++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    return changed;
  }

  static void expectNothingChangedOutsideTheBox(const Stop& before, const Stop& after) {
    // The table is up: the message box's frame stands around the text area.
    const PixelRect& box = table_layout::kMessageBoxFrame;
    ASSERT_EQ(
        before.frame[static_cast<std::size_t>(box.bottom * ScreenServices::kWidth + box.left)],
        table_layout::kFrameColor);
    std::string first;
    EXPECT_EQ(changedOutsideTheBox(before.frame, after.frame, first), 0) << "first at " << first;
  }
};

// The keys that lead to each entry, and where its prompt stands.
struct EntryCase {
  const char* name;
  const char* keys;
  int row;
  int column;
  std::size_t room;  // the characters that fit up to the box's right edge
};

const EntryCase kEntries[] = {
    {"amount", "nan", 17, 8, 8},
    {"number", "nan10\n", 19, 6, 10},
    {"outside menu", "nan10\n\n", 22, 6, 10},
};

TEST_F(LineEntryFieldTest, AHeldKeyAtEachEntryStaysInTheMessageBox) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(c.name);
    // At the entry; forty repeats of a digit; then Enter, which asks for the entry again.
    const std::vector<Stop> stops = play({c.keys, std::string(40, '7'), "\n"});
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(text_grid::cells(stops[1].grid, c.row, c.column, table_layout::kMessageBoxLastColumn),
              "? " + std::string(c.room, '7'));
    expectNothingChangedOutsideTheBox(stops[0], stops[1]);
    expectNothingChangedOutsideTheBox(stops[0], stops[2]);
  }
}

TEST_F(LineEntryFieldTest, RedoFromStartIsReadWholeAndTheEntryAsksAgainInPlace) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(c.name);
    const std::vector<Stop> stops = play({c.keys, "5,6\n"});
    ASSERT_EQ(stops.size(), 2u);
    const std::string& grid = stops[1].grid;
    EXPECT_EQ(text_grid::cells(grid, c.row + 1, table_layout::kMessageBoxColumn,
                               table_layout::kMessageBoxLastColumn),
              "Redo from start");
    // The prompt again, its field blank, where the entry first stood.
    EXPECT_EQ(text_grid::cells(grid, c.row, c.column, table_layout::kMessageBoxLastColumn),
              "? " + std::string(c.room, ' '));
    expectNothingChangedOutsideTheBox(stops[0], stops[1]);
  }
}

TEST_F(LineEntryFieldTest, TheAmountFieldIsBlankAtThePromptAfterTooMuch) {
  // 150 on 17, then 60 more: too much for a bankroll of 200, and "Your Bet?" is asked again.
  const std::vector<Stop> stops = play({"nan150\n17\ny60\n"});
  ASSERT_EQ(stops.size(), 1u);
  const std::string& grid = stops[0].grid;
  EXPECT_EQ(text_grid::cells(grid, 15, 6, 14), "Your Bet?");
  EXPECT_EQ(text_grid::cells(grid, 17, 8, table_layout::kMessageBoxLastColumn), "?         ");
}

}  // namespace
