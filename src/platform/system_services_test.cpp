// SystemServices over a fake host: key polling, the line entry with its echo, re-seeding, the
// number texts and the end of the program.
#include "platform/system_services.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/picture/screen_render.h"
#include "platform/music_player.h"
#include "platform/process_exit.h"
#include "platform/screen_services.h"
#include "support/text_grid.h"

namespace {

// Thrown by the fake host when the game waits for a key that will never come.
struct NoMoreKeys {};

// Plays a scripted keyboard and records what SystemServices asks of its host. keyTaken adds one
// entry to each of three records, so the same index in them means the same key until a test clears
// one.
class FakeSystemHost : public SystemHost {
 public:
  explicit FakeSystemHost(const ScreenServices& screen) : screen_(screen) {}

  void type(const std::string& text) {
    for (char c : text) typed.push_back(keys::ordinary(c));
  }
  void press(const Key& key) { typed.push_back(key); }

  // A key leaves `typed` only after the buffer has accepted it, so a full buffer loses nothing.
  // With an unlimited buffer the first pump moves the whole script over.
  void pumpEvents(KeyBuffer& buffer) override {
    ++pumps;
    while (!typed.empty() && buffer.push(typed.front())) typed.pop_front();
  }
  // Hands over one key per wait, so a test can make keys arrive singly. When the script has run
  // out it throws, because waitForKey would otherwise loop without end.
  void waitForEvents(KeyBuffer& buffer) override {
    ++waits;
    if (!arriving_during_wait.empty()) {
      buffer.push(arriving_during_wait.front());
      arriving_during_wait.pop_front();
    } else if (throw_when_no_keys) {
      throw NoMoreKeys{};
    }
  }
  // Runs before the key is applied to the line, so the recorded cursor is the one that stood on
  // the screen while the game waited for that key.
  void keyTaken(const Key& key) override {
    taken.push_back(key);
    line_cursor_at_take.push_back(screen_.lineCursor());
    in_line_entry_at_take.push_back(in_line_entry);
  }
  void lineEntryUnderWay(bool under_way) override { in_line_entry = under_way; }
  std::int64_t centisecondsSinceMidnight() override { return clock_centiseconds; }
  void pause(int counts) override { paused.push_back(counts); }
  void reportFailure(const std::string&) override {}

  std::deque<Key> typed;
  std::deque<Key> arriving_during_wait;
  // Turned off only where an empty wait is expected to return; pollKey copes with that, a line
  // entry would not.
  bool throw_when_no_keys = true;
  int pumps = 0;
  int waits = 0;
  std::vector<Key> taken;
  std::vector<std::optional<CellPosition>> line_cursor_at_take;
  bool in_line_entry = false;
  std::vector<bool> in_line_entry_at_take;
  std::int64_t clock_centiseconds = 0;
  std::vector<int> paused;

 private:
  const ScreenServices& screen_;
};

class FakeSpeaker : public SpeakerHost {
 public:
  std::int64_t nowTicks() override { return now_ticks; }
  // The clock jumps straight to the tick and is not moved back by an earlier one, so music waits
  // take no real time.
  void waitUntilTick(std::int64_t tick) override { now_ticks = std::max(now_ticks, tick); }
  void sound(const ScheduledTone&) override {}
  void silence() override { ++silenced; }
  std::int64_t now_ticks = 0;
  int silenced = 0;
};

// The order of the members matters: host, music and system are each built from references to
// members declared above them.
class SystemServicesTest : public testing::Test {
 protected:
  // Graphics mode gives rows of 40 columns, on which the wrapping positions in the tests below
  // depend.
  SystemServicesTest() { screen.setGraphicsMode(); }

  // Text of row `row` (from 1), columns `first`..`last`, as the player sees it.
  std::string cells(int row, int first, int last) const {
    return text_grid::cells(readTextGrid(screen), row, first, last);
  }

  std::string readLineAt(int row, int column) {
    screen.setTextPosition(row, column);
    return system.readLine();
  }

  ScreenServices screen;
  FakeSystemHost host{screen};
  FakeSpeaker speaker;
  MusicPlayer music{speaker};
  SystemServices system{host, screen, music};
};

TEST_F(SystemServicesTest, PollKeyWithNothingTypedWaitsOnceAndReturnsEmpty) {
  // With no key in either queue pollKey pumps, waits once, pumps again and gives up, so the wait
  // must not throw here.
  host.throw_when_no_keys = false;
  EXPECT_EQ(system.pollKey(), "");
  EXPECT_EQ(host.waits, 1);
  EXPECT_TRUE(host.taken.empty());
}

TEST_F(SystemServicesTest, PollKeyReturnsKeysInOrderSpecialKeysAsZeroAndScanCode) {
  host.type("y");
  host.press(keys::special(keys::Scan::Up));
  host.press(keys::special(keys::Scan::F1));
  host.type("N");
  const Key up = system.pollKey();
  EXPECT_EQ(up, "y");
  const Key arrow = system.pollKey();
  ASSERT_EQ(arrow.size(), 2u);
  EXPECT_EQ(arrow[0], '\0');
  EXPECT_EQ(arrow[1], static_cast<char>(72));
  EXPECT_EQ(system.pollKey(), keys::special(keys::Scan::F1));
  EXPECT_EQ(system.pollKey(), "N");
  // The first poll pumped all four keys into the buffer, so the later polls find it filled and do
  // not wait.
  EXPECT_EQ(host.waits, 0);
  EXPECT_EQ(host.taken, (std::vector<Key>{"y", arrow, keys::special(keys::Scan::F1), "N"}));
}

TEST_F(SystemServicesTest, PollKeyReturnsAKeyThatArrivesWhileItWaits) {
  host.arriving_during_wait.push_back("a");
  EXPECT_EQ(system.pollKey(), "a");
  EXPECT_EQ(host.taken, std::vector<Key>{"a"});
}

TEST_F(SystemServicesTest, TheHostKnowsWhichKeysALineEntryTakes) {
  // A full field shows no line cursor, so the cursor cannot tell the host; nor a break.
  host.type("y12345678901234567890");
  host.press(keys::ordinary(keys::kBreak));
  host.type("n");
  EXPECT_EQ(system.pollKey(), "y");
  screen.setTextPosition(17, 3);
  // The prompt takes columns 3 and 4, which leaves columns 5 to 8: four digits are accepted and
  // sixteen refused, yet the host is told of all twenty and of the break.
  EXPECT_THROW(system.readLine(LineField{3, 8}), ProgramExit);
  // The break leaves readLine by an exception; the flag is cleared by the guard's destructor as
  // the stack unwinds.
  EXPECT_FALSE(host.in_line_entry);
  EXPECT_EQ(system.pollKey(), "n");
  // Only the first and last keys, `y` and `n`, were taken by pollKey outside a line entry.
  std::vector<bool> wanted(host.taken.size(), true);
  wanted.front() = false;
  wanted.back() = false;
  EXPECT_EQ(host.in_line_entry_at_take, wanted);
}

TEST_F(SystemServicesTest, ReadLineEchoesAfterThePromptAndEndsTheLine) {
  host.type("10\r");
  EXPECT_EQ(readLineAt(17, 8), "10");
  EXPECT_EQ(cells(17, 7, 13), " ? 10  ");
  EXPECT_EQ(screen.cursor().row, 18);
  EXPECT_EQ(screen.cursor().column, 1);
}

TEST_F(SystemServicesTest, ReadLineTakesKeysThatArriveWhileWaiting) {
  host.type("1");
  host.arriving_during_wait = {"2", "\r"};
  EXPECT_EQ(readLineAt(17, 8), "12");
  EXPECT_EQ(host.taken, (std::vector<Key>{"1", "2", "\r"}));
}

// Without a field nothing returns to the old prompt: the refused line stays on row 17, the message
// takes row 18 and the new prompt starts in column 1 of row 19.
TEST_F(SystemServicesTest, TwoItemsAreRefusedAndAskedForAgain) {
  host.type("5,6\r7\r");
  EXPECT_EQ(readLineAt(17, 8), "7");
  EXPECT_EQ(cells(17, 8, 12), "? 5,6");
  EXPECT_EQ(cells(18, 1, 16), "Redo from start ");
  EXPECT_EQ(cells(19, 1, 4), "? 7 ");
  EXPECT_EQ(screen.cursor().row, 20);
}

TEST_F(SystemServicesTest, BlankAndQuotedLines) {
  host.type("   \r");
  EXPECT_EQ(readLineAt(15, 3), "");
  // The comma stands inside quotes, so this is one item; the quotes and the blanks around them are
  // dropped from the result.
  host.type(" \"5, 6\"  \r");
  EXPECT_EQ(readLineAt(16, 3), "5, 6");
  EXPECT_EQ(cells(17, 1, 15), std::string(15, ' '));  // no "Redo from start"
}

TEST_F(SystemServicesTest, EditingRedrawsTheLineAndBlanksFreedCells) {
  screen.setTextPosition(17, 8);
  screen.printText(std::string(20, 'X'), false);
  // The text goes 12345, 2345 after Home and Del, 92345 after the insertion at the front, and 923
  // after End and two backspaces.
  host.type("12345");
  host.press(keys::special(keys::Scan::Home));
  host.press(keys::special(keys::Scan::Del));
  host.type("9");
  host.press(keys::special(keys::Scan::End));
  host.type("\b\b\r");
  EXPECT_EQ(readLineAt(17, 8), "923");
  // The line once reached column 14, so columns 13 and 14 are blanked. The X from column 15 on
  // stay, since an entry without a field clears no room ahead of itself.
  EXPECT_EQ(cells(17, 8, 27), "? 923  XXXXXXXXXXXXX");
}

TEST_F(SystemServicesTest, EscBlanksTheWholeLine) {
  host.type("123");
  host.press(keys::ordinary(keys::kEsc));
  host.type("4\r");
  EXPECT_EQ(readLineAt(17, 8), "4");
  EXPECT_EQ(cells(17, 8, 13), "? 4   ");
}

TEST_F(SystemServicesTest, LongLineWrapsOntoTheNextRow) {
  const std::string line(40, 'a');
  host.type(line + "\r");
  EXPECT_EQ(readLineAt(17, 8), line);
  // The text starts in column 10, so 31 characters fit up to column 40 and the other 9 go on in
  // row 18.
  EXPECT_EQ(cells(17, 8, 40), "? " + std::string(31, 'a'));
  EXPECT_EQ(cells(18, 1, 10), std::string(9, 'a') + " ");
  EXPECT_EQ(screen.cursor().row, 19);
  EXPECT_EQ(screen.cursor().column, 1);
}

TEST_F(SystemServicesTest, LineStopsAtItsLongestLength) {
  // The ten surplus keys are taken and refused without ending the entry, so the Enter behind them
  // still counts.
  host.type(std::string(SystemServices::kMaxLineLength + 10, 'x') + "\r");
  EXPECT_EQ(readLineAt(2, 1), std::string(SystemServices::kMaxLineLength, 'x'));
  // 2 prompt cells and 255 characters fill six rows and 17 cells of the seventh.
  EXPECT_EQ(cells(8, 16, 18), "xx ");
}

TEST_F(SystemServicesTest, LineBelowTheLastRowIsCutOffNotWrapped) {
  host.type(std::string(50, 'z') + "\r");
  // Only 38 characters have a cell after the prompt on the last row. The other 12 are not drawn
  // but still belong to the returned text.
  EXPECT_EQ(readLineAt(25, 1), std::string(50, 'z'));
  EXPECT_EQ(cells(25, 1, 40), "? " + std::string(38, 'z'));
  EXPECT_EQ(cells(1, 1, 5), "     ");
}

TEST_F(SystemServicesTest, BlockCursorFollowsTheEditPositionAndGoesAtTheEnd) {
  host.type("ab");
  host.press(keys::special(keys::Scan::Left));
  host.type("\r");
  readLineAt(17, 8);
  // One cell for each key, as it stood before that key acted: the empty line, after `a`, after
  // `b`, and back on `b` after Left, where Enter is taken.
  const std::vector<std::optional<CellPosition>> expected = {
      CellPosition{17, 10}, CellPosition{17, 11}, CellPosition{17, 12}, CellPosition{17, 11}};
  ASSERT_EQ(host.line_cursor_at_take.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(host.line_cursor_at_take[i].has_value()) << i;
    EXPECT_EQ(host.line_cursor_at_take[i]->row, expected[i]->row) << i;
    EXPECT_EQ(host.line_cursor_at_take[i]->column, expected[i]->column) << i;
  }
  EXPECT_FALSE(screen.lineCursor().has_value());
}

// A line entry kept to columns 3 to 17, over a screen of X, with its prompt at `row`, `column`.
class FieldEntryTest : public SystemServicesTest {
 protected:
  static constexpr LineField kField{3, 17};

  // The base constructor has already set graphics mode, so 40 characters fill a row exactly. Any
  // cell the entry blanks or overwrites then shows up against the X.
  FieldEntryTest() {
    for (int row = 1; row <= ScreenServices::kRows; ++row) {
      screen.setTextPosition(row, 1);
      screen.printText(std::string(ScreenServices::kGraphicsColumns, 'X'), false);
    }
  }

  // The prompt may start to the right of the field's first column; that column only decides where
  // the cursor goes after Enter.
  std::string readFieldAt(int row, int column) {
    screen.setTextPosition(row, column);
    return system.readLine(kField);
  }

  // Row `row` outside columns 3 to 17 is still all X.
  void expectUntouchedBeside(int row) const {
    EXPECT_EQ(cells(row, 1, 2), "XX") << "row " << row;
    EXPECT_EQ(cells(row, 18, 40), std::string(23, 'X')) << "row " << row;
  }
};

TEST_F(FieldEntryTest, AHeldKeyFillsTheFieldAndNothingBeyondIt) {
  struct Case {
    int row;
    int column;
    std::size_t room;
  };
  // The room runs from two cells after the prompt's column to column 17: from column 8 that is 10
  // to 17, 8 cells, and from column 6 it is 8 to 17, 10 cells.
  const Case cases[] = {{17, 8, 8}, {19, 6, 10}, {22, 6, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    host.type(std::string(40, '5') + "\r");
    EXPECT_EQ(readFieldAt(c.row, c.column), std::string(c.room, '5'));
    EXPECT_EQ(cells(c.row, c.column, 17), "? " + std::string(c.room, '5'));
    for (int row = c.row - 1; row <= c.row + 2; ++row) expectUntouchedBeside(row);
    // Enter in a field only moves the cursor to the row below and writes nothing there.
    EXPECT_EQ(cells(c.row + 1, 3, 17), std::string(15, 'X'));  // no wrapped digits below
    // Once the field is full the block cursor stays on its last cell.
    ASSERT_TRUE(host.line_cursor_at_take.back().has_value());
    EXPECT_EQ(*host.line_cursor_at_take.back(), (CellPosition{c.row, 17}));
    host.line_cursor_at_take.clear();
  }
}

TEST_F(FieldEntryTest, TheFieldIsBlankAtThePrompt) {
  host.type("\r");
  EXPECT_EQ(readFieldAt(17, 8), "");
  // Column 9 is the prompt's own blank and columns 10 to 17 are the blanked field; the X on either
  // side show that it stops at its bounds.
  EXPECT_EQ(cells(17, 7, 18), "X?         X");
}

TEST_F(FieldEntryTest, ARefusedLineIsAskedForAgainInPlaceBelowRedoFromStart) {
  host.type("12345,67\r7\r");
  EXPECT_EQ(readFieldAt(22, 6), "7");
  // The second try starts at the same cell and blanks the field first, so nothing of the longer
  // refused line is left behind the 7.
  EXPECT_EQ(cells(22, 6, 17), "? 7         ");
  // The message has 15 characters and starts in column 3, so it just fills columns 3 to 17. The
  // second Enter leaves it standing.
  EXPECT_EQ(cells(23, 3, 17), "Redo from start");
  for (int row = 21; row <= 24; ++row) expectUntouchedBeside(row);
  EXPECT_EQ(cells(24, 3, 17), std::string(15, 'X'));
}

TEST_F(FieldEntryTest, BreakIsWrittenInTheFieldBelowTheLine) {
  host.type("12");
  host.press(keys::ordinary(keys::kBreak));
  EXPECT_THROW(readFieldAt(17, 8), ProgramExit);
  // The row below is not blanked first, so the X right after the text, in columns 10 and 11,
  // remain.
  EXPECT_EQ(cells(18, 1, 11), "XX*Break*XX");
}

TEST_F(SystemServicesTest, KeysTypedAfterTheLineWaitForTheNextRead) {
  host.type("3\ry");
  EXPECT_EQ(readLineAt(17, 8), "3");
  // The key was pumped into the buffer along with the line; the buffer belongs to SystemServices
  // and outlasts a single readLine.
  EXPECT_EQ(system.pollKey(), "y");
}

TEST_F(SystemServicesTest, BreakWritesBreakAndEndsTheProgram) {
  host.type("12");
  host.press(keys::ordinary(keys::kBreak));
  host.type("\r");
  try {
    readLineAt(17, 8);
    FAIL() << "readLine returned after Ctrl+C";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_EQ(speaker.silenced, 1);
  EXPECT_EQ(cells(18, 1, 8), "*Break* ");
  EXPECT_FALSE(screen.lineCursor().has_value());
  // The unread Enter may lie in the script or already in the buffer, so the two are counted
  // together.
  EXPECT_EQ(host.typed.size() + system.keyBuffer().size(), 1u);  // Enter never read
}

TEST_F(SystemServicesTest, ExitProgramStopsTheMusic) {
  // The inner handler checks the status and throws again, so that the outer check still sees the
  // exception.
  EXPECT_THROW(
      {
        try {
          system.exitProgram();
        } catch (const ProgramExit& exit) {
          EXPECT_EQ(exit.status, 0);
          throw;
        }
      },
      ProgramExit);
  EXPECT_EQ(speaker.silenced, 1);
}

TEST_F(SystemServicesTest, PauseHandsTheCountsToTheHost) {
  system.pause(50);
  system.pause(1000);
  EXPECT_EQ(host.paused, (std::vector<int>{50, 1000}));
}

// Three fractions after each of `reseeds` re-seeds at the host's current clock.
std::vector<double> drawsAfterReseeds(SystemServices& system, int reseeds) {
  std::vector<double> draws;
  for (int i = 0; i < reseeds; ++i) {
    system.reseedFromClock();
    for (int j = 0; j < 3; ++j) draws.push_back(system.randomFraction());
  }
  return draws;
}

TEST_F(SystemServicesTest, ReseedsWithinOneClockReadingStillDiffer) {
  // The clock is left alone between the two re-seeds, so only the re-seed count, 0 and then 1, can
  // make the seeds differ.
  host.clock_centiseconds = 4'320'000;
  system.reseedFromClock();
  const double first = system.randomFraction();
  system.reseedFromClock();
  EXPECT_NE(system.randomFraction(), first);
}

TEST_F(SystemServicesTest, ReseedingIsDeterministicForTheSameClockReadings) {
  FakeSystemHost other_host{screen};
  // A new SystemServices counts its re-seeds from 0, as the fixture's does here, so equal clocks
  // give the same four seeds in turn.
  SystemServices other{other_host, screen, music};
  host.clock_centiseconds = other_host.clock_centiseconds = 123;
  const std::vector<double> a = drawsAfterReseeds(system, 4);
  const std::vector<double> b = drawsAfterReseeds(other, 4);
  EXPECT_EQ(a, b);
  for (double r : a) {
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
  // Another clock reading gives other draws.
  FakeSystemHost third_host{screen};
  SystemServices third{third_host, screen, music};
  third_host.clock_centiseconds = 124;
  EXPECT_NE(drawsAfterReseeds(third, 4), a);
}

TEST(SystemServicesNumbers, NumberTextIsSignOrBlankThenDigits) {
  // The blank takes the place of a plus sign, for zero too; the last two values are the ends of
  // the signed 16-bit range.
  const std::vector<std::pair<Amount, std::string>> cases = {
      {7, " 7"}, {-7, "-7"}, {0, " 0"}, {200, " 200"}, {32767, " 32767"}, {-32768, "-32768"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SystemServices::numberText(value), text);
}

TEST(SystemServicesNumbers, IntegerPartIsTheFloor) {
  // -0.5 tells the floor from cutting off the fraction, which would give 0; -2.0 shows that a
  // whole negative number is not lowered further.
  const std::vector<std::pair<double, double>> cases = {{0.0, 0}, {0.999, 0}, {37.99, 37},
                                                        {5.0, 5}, {-0.5, -1}, {-2.0, -2}};
  for (const auto& [x, floor_x] : cases) EXPECT_EQ(SystemServices::integerPart(x), floor_x) << x;
}

TEST(SystemServicesNumbers, NumericValueIsTheNumberReader) {
  // Blanks between digits are skipped and the first character that cannot belong to the number
  // ends it; `&H` introduces hexadecimal digits.
  EXPECT_DOUBLE_EQ(SystemServices::numericValue(" 1 5x"), 15);
  EXPECT_DOUBLE_EQ(SystemServices::numericValue("&H10"), 16);
}

}  // namespace
