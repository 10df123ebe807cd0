// The bookkeeping that tells a host when to present: the change flag, and the observer calls
// before a text cell written since the last presentation changes again and before a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/picture/screen_render.h"
#include "platform/screen_services.h"
#include "support/text_grid.h"

namespace {

// Stands in for the window host: presents (keeps the grid it would show) and marks presented.
class RecordingObserver : public ScreenObserver {
 public:
  // Only a reference is kept, so the screen must outlive the observer.
  explicit RecordingObserver(ScreenServices& screen) : screen_(screen) {}
  // The call comes before the cell is changed, so the grid read here still holds the old text.
  // Marking it presented clears the mark of every cell, so the remaining characters of the same
  // print do not call again.
  void beforeOverwritingUnpresentedText() override {
    presented.push_back(readTextGrid(screen_));
    screen_.markPresented();
  }
  // Reading the pixel at the picture's top left corner during the call records what was there
  // before drawing.
  void beforePicturePut(int x, int y) override {
    pictures.push_back({x, y, screen_.pixelColor(x, y)});
  }

  struct PicturePut {
    int x, y, pixel_before;
  };
  std::vector<std::string> presented;
  std::vector<PicturePut> pictures;

 private:
  ScreenServices& screen_;
};

// The helper takes a last column, so 9 cells from column 3 end at column 11.
std::string cellsOf(const std::string& grid, int row, int first, int count) {
  return text_grid::cells(grid, row, first, first + count - 1);
}

TEST(ScreenPresentation, EachStateOfAFlickeringPromptIsPresentedBeforeItChanges) {
  ScreenServices screen;
  RecordingObserver observer(screen);
  // Declared after the screen and the observer, the registration is destroyed before both.
  const ScreenObserverRegistration registration(screen, observer);
  screen.setGraphicsMode();
  // Switching modes sets the change flag, so it is cleared here to start from a presented screen.
  screen.markPresented();

  screen.setTextPosition(19, 3);
  // These cells are not yet marked, so writing them only marks them. Ending the line moves the
  // cursor down, which is why the position is set again before each print.
  screen.printText("Your Bet?", true);
  EXPECT_TRUE(screen.changedSincePresented());
  EXPECT_TRUE(observer.presented.empty());
  screen.setTextPosition(19, 3);
  screen.printText("         ", true);  // blanks over the unpresented prompt: present it first
  ASSERT_EQ(observer.presented.size(), 1u);
  EXPECT_EQ(cellsOf(observer.presented[0], 19, 3, 9), "Your Bet?");
  EXPECT_TRUE(screen.changedSincePresented());  // the blanks came after the presentation
  // The blanks were written after the observer cleared the marks, so they are unpresented in turn
  // and the first letter triggers a second call.
  screen.setTextPosition(19, 3);
  screen.printText("Your Bet?", true);
  ASSERT_EQ(observer.presented.size(), 2u);
  EXPECT_EQ(cellsOf(observer.presented[1], 19, 3, 9), "         ");
}

TEST(ScreenPresentation, WritesThatChangeNothingCallNothing) {
  ScreenServices screen;
  RecordingObserver observer(screen);
  const ScreenObserverRegistration registration(screen, observer);
  screen.setGraphicsMode();
  screen.markPresented();
  // A cell that already shows the wanted glyph pixel for pixel is neither redrawn nor marked, so
  // the flag stays clear.
  for (int row = 15; row <= 23; ++row) {  // clearing blank rows, twice over
    screen.setTextPosition(row, 3);
    screen.printText(std::string(15, ' '), true);
    screen.setTextPosition(row, 3);
    screen.printText(std::string(15, ' '), true);
  }
  EXPECT_FALSE(screen.changedSincePresented());
  screen.setTextPosition(2, 2);
  screen.printText("Bet", false);
  // The first "Bet" left its cells marked, yet repeating it calls nothing: the observer is asked
  // only when a marked cell would really change.
  screen.setTextPosition(2, 2);
  screen.printText("Bet", false);
  EXPECT_TRUE(observer.presented.empty());

  screen.markPresented();
  screen.setTextPosition(2, 2);
  screen.printText("Won", false);  // a change, but of presented cells
  EXPECT_TRUE(observer.presented.empty());
  EXPECT_TRUE(screen.changedSincePresented());
}

TEST(ScreenPresentation, TextModeCountsAColourChangeAsAChange) {
  ScreenServices screen;
  RecordingObserver observer(screen);
  const ScreenObserverRegistration registration(screen, observer);
  screen.setTextMode();
  screen.setTextPosition(23, 28);
  screen.printText("Key", false);
  screen.setTextPosition(23, 28);
  screen.printText("Key", false);
  EXPECT_TRUE(observer.presented.empty());
  // A text cell is compared by character and both colours, so the same "Key" in colour 3 instead
  // of the default 7 differs. The call at "K" clears the marks, so "e" and "y" add none and the
  // count is 1.
  screen.setTextColor(3, 0);
  screen.setTextPosition(23, 28);
  screen.printText("Key", false);
  EXPECT_EQ(observer.presented.size(), 1u);
}

TEST(ScreenPresentation, PicturesAreAnnouncedBeforeTheyAreDrawn) {
  ScreenServices screen;
  RecordingObserver observer(screen);
  const ScreenObserverRegistration registration(screen, observer);
  screen.setGraphicsMode();
  screen.markPresented();
  // The bytes are a width of 2 bits, a height of 1 and one row whose top two bits are 11.
  const std::vector<std::uint8_t> dot = {2, 0, 1, 0, 0xC0};  // one pixel of colour 3
  screen.putPicture(22, 3, dot, PutMode::Copy);
  ASSERT_EQ(observer.pictures.size(), 1u);
  EXPECT_EQ(observer.pictures[0].x, 22);
  EXPECT_EQ(observer.pictures[0].y, 3);
  // The observer saw 0 while the screen now holds 3, which proves the order of call and drawing.
  EXPECT_EQ(observer.pictures[0].pixel_before, 0);
  EXPECT_EQ(screen.pixelColor(22, 3), 3);
  EXPECT_TRUE(screen.changedSincePresented());
}

TEST(ScreenPresentation, EveryKindOfDrawingSetsTheChangeFlag) {
  const std::vector<std::uint8_t> dot = {2, 0, 1, 0, 0xC0};
  // Each entry runs on its own fresh screen. The colour scheme and the clear count as changes even
  // when no pixel of the frame takes a new value.
  const std::vector<void (*)(ScreenServices&)> changes = {
      [](ScreenServices& s) { s.fillBox(1, 1, 2, 2, 1); },
      [](ScreenServices& s) { s.drawBox(1, 1, 2, 2, 1); },
      [](ScreenServices& s) { s.drawCircle(50, 50, 3, 2); },
      [](ScreenServices& s) { s.setColorScheme(1, 1); },
      [](ScreenServices& s) { s.clearScreen(); },
      [](ScreenServices& s) { s.setTextMode(); },
      [](ScreenServices& s) { s.printNumber(7); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    ScreenServices screen;
    screen.setGraphicsMode();
    // A new screen starts out as changed, so without this the check after the drawing would prove
    // nothing.
    screen.markPresented();
    EXPECT_FALSE(screen.changedSincePresented());
    changes[i](screen);
    EXPECT_TRUE(screen.changedSincePresented()) << "change " << i;
  }
  ScreenServices screen;  // no observer: overwriting and pictures simply happen
  screen.setGraphicsMode();
  screen.printText("A", false);
  screen.setTextPosition(1, 1);
  screen.printText("B", false);
  // Xor of colour 3 on the blank 0 gives 3, the value checked below.
  screen.putPicture(100, 100, dot, PutMode::Xor);
  EXPECT_EQ(cellsOf(readTextGrid(screen), 1, 1, 1), "B");
  EXPECT_EQ(screen.pixelColor(100, 100), 3);
}

}  // namespace
