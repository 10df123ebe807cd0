// The terminal is sent what changed and nothing while the game waits.
#include "platform/terminal/terminal_presenter.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kClear = "\x1b[2J";

struct AtLineEntry {
  ScreenServices screen;
  AtLineEntry() {
    screen.setGraphicsMode();
    screen.setTextPosition(15, 3);
    screen.printText("? ", false);
    screen.setLineCursor(CellPosition{15, 5});
  }
};

std::string presentOnce(TerminalPresenter& presenter, ScreenServices& screen, bool shown) {
  std::string out = presenter.present(screen, shown);
  screen.markPresented();
  return out;
}

TEST(TerminalPresenter, NothingIsSentWhileNothingChanges) {
  for (const TerminalSize size : {TerminalSize{80, 25, 0, 0}, TerminalSize{160, 67, 0, 0},
                                  TerminalSize{320, 100, 0, 0}, TerminalSize{80, 25, 8, 16}}) {
    AtLineEntry at;
    TerminalPresenter presenter({ColorDepth::TrueColor});
    presenter.setTerminal(size, {true});
    EXPECT_TRUE(presenter.pending(at.screen, true));
    const std::string first = presentOnce(presenter, at.screen, true);
    EXPECT_NE(first.find(kClear), std::string::npos);
    EXPECT_FALSE(presenter.pending(at.screen, true)) << size.columns;
    EXPECT_EQ(presentOnce(presenter, at.screen, true), "") << size.columns;
  }
}

TEST(TerminalPresenter, CompactPutsTheTerminalsCursorAtTheEditPosition) {
  AtLineEntry at;
  TerminalPresenter presenter({ColorDepth::TrueColor});
  presenter.setTerminal({80, 25, 0, 0}, {});
  const std::string first = presentOnce(presenter, at.screen, true);
  // Cell (15, 5) is the terminal's column 9: two columns a cell.
  EXPECT_TRUE(first.ends_with(std::string("\x1b[15;9H") + std::string(kShowCursor)));
  // The blink phase is the terminal's business here: no redraw for it.
  EXPECT_FALSE(presenter.pending(at.screen, false));
  // A typed character: hidden while written (in the glyph colour on colour 0, as the pen was left
  // by the frame before), then shown after it.
  at.screen.setTextPosition(15, 5);
  at.screen.printText("7", false);
  at.screen.setLineCursor(CellPosition{15, 6});
  EXPECT_EQ(presentOnce(presenter, at.screen, true), "\x1b[?25l\x1b[15;9H7\x1b[15;11H\x1b[?25h");
}

TEST(TerminalPresenter, DrawnBlockCursorBlinksWithFewBytes) {
  const struct {
    TerminalSize size;
    PictureRequest request;
    std::size_t most_bytes;
  } cases[] = {
      {{320, 100, 0, 0}, PictureRequest::Automatic, 120},  // 8 x 4 cells of one colour
      {{160, 67, 0, 0}, PictureRequest::Sextants, 200},    // 4 x 3 or 4 cells, some mosaic
      {{80, 25, 8, 16}, PictureRequest::Automatic, 200},   // sixel: the cells the block touches
  };
  for (const auto& c : cases) {
    AtLineEntry at;
    TerminalPresenter presenter({ColorDepth::TrueColor, GlyphSet::Unicode, c.request});
    presenter.setTerminal(c.size, {true});
    presentOnce(presenter, at.screen, true);
    EXPECT_TRUE(presenter.pending(at.screen, false));
    const std::string hidden = presentOnce(presenter, at.screen, false);
    const std::string shown = presentOnce(presenter, at.screen, true);
    EXPECT_FALSE(hidden.empty());
    EXPECT_LE(hidden.size(), c.most_bytes) << c.size.columns;
    EXPECT_LE(shown.size(), c.most_bytes) << c.size.columns;
    EXPECT_EQ(hidden.find(kShowCursor), std::string::npos);
  }
}

TEST(TerminalPresenter, ResizeChoosesAgainAndDrawsAfresh) {
  AtLineEntry at;
  TerminalPresenter presenter({ColorDepth::Palette256});
  presenter.setTerminal({80, 25, 0, 0}, {});
  presentOnce(presenter, at.screen, true);
  EXPECT_FALSE(presenter.setTerminal({80, 25, 0, 0}, {}));
  EXPECT_TRUE(presenter.setTerminal({160, 67, 0, 0}, {}));
  EXPECT_EQ(presenter.layout().mode, PictureMode::Quadrants);
  EXPECT_TRUE(presentOnce(presenter, at.screen, true).starts_with("\x1b[0m\x1b[2J"));
  EXPECT_TRUE(presenter.setTerminal({320, 96, 0, 0}, {}));
  EXPECT_EQ(presenter.layout().mode, PictureMode::HalfBlocks);
  const std::string redraw = presentOnce(presenter, at.screen, true);
  EXPECT_TRUE(redraw.starts_with("\x1b[0m\x1b[2J"));
  EXPECT_EQ(redraw.find(kShowCursor), std::string::npos);  // a drawn block now
  EXPECT_TRUE(presenter.setTerminal({70, 20, 0, 0}, {}));
  EXPECT_NE(presentOnce(presenter, at.screen, true).find("at least 80 x 24"), std::string::npos);
}

}  // namespace
