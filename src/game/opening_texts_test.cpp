// The fixed texts of the opening and of the closing notice: each fits where it is written.
#include <gtest/gtest.h>

#include "game/closing_notice.h"
#include "game/instruction_pages.h"
#include "platform/screen_services.h"

namespace {

constexpr int kWideAreaFirstColumn = 3;
constexpr int kWideAreaLastColumn = 37;

TEST(InstructionPages, LaterPagesArePaddedToCoverTheWholeArea) {
  // A shorter line would leave the end of the page before's line standing on its row.
  for (std::size_t page = 1; page < kInstructionPageCount; ++page) {
    for (const PageLine& line : instructionPage(page)) {
      if (line.text.empty()) {
        EXPECT_TRUE(line.blank_row_first) << "page " << page + 1 << " row " << line.row;
        continue;
      }
      EXPECT_EQ(line.text.size(), kPaddedLineLength) << "page " << page + 1 << ": " << line.text;
      EXPECT_EQ(line.column, kWideAreaFirstColumn);
    }
  }
}

TEST(InstructionPages, EveryLineStaysInsideTheWideArea) {
  for (std::size_t page = 0; page < kInstructionPageCount; ++page) {
    for (const PageLine& line : instructionPage(page)) {
      EXPECT_GE(line.column, kWideAreaFirstColumn);
      EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, kWideAreaLastColumn)
          << line.text;
      EXPECT_GE(line.row, 15);
      EXPECT_LE(line.row, 22);  // row 23 belongs to the any-key prompt
    }
  }
}

TEST(ClosingNotice, EveryLineFitsItsRowAndRowsRunDownwards) {
  int previous_row = 0;
  for (const NoticeLine& line : closingNotice()) {
    EXPECT_FALSE(line.text.empty()) << "row " << line.row;
    EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, ScreenServices::kTextColumns)
        << "row " << line.row << ": " << line.text;
    EXPECT_GT(line.row, previous_row);
    EXPECT_LE(line.row, 23);
    previous_row = line.row;
  }
}

}  // namespace
