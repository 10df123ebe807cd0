// Loading picture files and the checks before a picture is put, with small files made for each
// case; then the failures as the start-up meets them.
#include "table/picture_files.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/kit/picture/screen_render.h"
#include "platform/process_exit.h"
#include "support/script_run.h"
#include "support/table_fixtures.h"

namespace {

using table_test::pictureFile;
using table_test::ScratchDirectory;
using table_test::solidRecord;

// Buffers are filled with this before a load, so a byte that still holds it afterwards was not
// written.
constexpr std::uint8_t kUntouched = 0xAA;
// The smallest picture: one row of four pixels.
const std::vector<std::uint8_t> kDot = {8, 0, 1, 0, 0x1B};

// One load of x.GRH. A case that loads lists one byte more than the declared data, still
// kUntouched, to show that the read stopped there; a refused case leaves `loaded` empty, so its
// buffer is not compared.
struct LoadCase {
  const char* what;
  std::optional<std::vector<std::uint8_t>> file;  // nothing: no file at all
  std::size_t buffer_bytes;
  std::string error;                      // empty: loads
  std::vector<std::uint8_t> loaded = {};  // the buffer's first bytes afterwards
};

// The length is the low-byte-first word at header bytes 5 and 6: the bytes 5, 0 give 5, so that
// file needs 7 + 5 = 12 bytes. A width counts bits, two to a pixel, so a width of 1 gives 1 / 2 =
// 0 pixels and is refused.
TEST(LoadPictureFile, ReadsExactlyTheDeclaredDataOrRefusesTheFile) {
  const std::vector<LoadCase> cases = {
      {"no file", std::nullopt, 8, "File not found: x.GRH"},
      {"empty file", std::vector<std::uint8_t>{}, 8, "Bad file mode: x.GRH"},
      {"shorter than the header", std::vector<std::uint8_t>{0xFD, 0, 0, 0, 0, 1}, 8,
       "Bad file mode: x.GRH"},
      {"shorter than 7 + L", pictureFile({1, 2, 3}, 4), 8, "Bad file mode: x.GRH"},
      {"L larger than the buffer", pictureFile({1, 2, 3, 4, 5, 6, 7, 8, 9}), 8,
       "Picture data longer than its buffer: x.GRH (9 bytes, at most 8)"},
      {"exactly 7 + L", pictureFile(kDot), 8, "", {8, 0, 1, 0, 0x1B, kUntouched}},
      {"bytes after 7 + L are not read",
       pictureFile({8, 0, 1, 0, 0x1B, 5, 6}, 5),
       8,
       "",
       {8, 0, 1, 0, 0x1B, kUntouched}},
      {"any first five header bytes",
       std::vector<std::uint8_t>{0x00, 0x12, 0xB8, 0xFF, 0x7F, 5, 0, 8, 0, 1, 0, 0x1B},
       8,
       "",
       {8, 0, 1, 0, 0x1B, kUntouched}},
      // A file of zeros declares no data at all.
      {"L of 0", pictureFile({}, 0), 8,
       "Damaged picture file: x.GRH (no room for a picture in 0 bytes)"},
      {"no room for the height", pictureFile({8, 0, 1}), 8,
       "Damaged picture file: x.GRH (no room for a picture in 3 bytes)"},
      {"no columns", pictureFile({0, 0, 1, 0, 0}), 8,
       "Damaged picture file: x.GRH (a picture of no pixels)"},
      {"one bit is no pixel", pictureFile({1, 0, 1, 0, 0}), 8,
       "Damaged picture file: x.GRH (a picture of no pixels)"},
      {"no rows", pictureFile({8, 0, 0, 0}), 8,
       "Damaged picture file: x.GRH (a picture of no pixels)"},
      {"zeros after a declared length", pictureFile(std::vector<std::uint8_t>(8, 0)), 8,
       "Damaged picture file: x.GRH (a picture of no pixels)"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The loader opens the bare name in the current directory, so the scratch directory has to be
    // there before the file is written and last until the load is over.
    ScratchDirectory dir;
    if (c.file) dir.write("x.GRH", *c.file);
    std::vector<std::uint8_t> buffer(c.buffer_bytes, kUntouched);
    // Stays empty when nothing is thrown, so the one comparison below covers both loading and
    // refusal.
    std::string error;
    try {
      loadPictureFile("x.GRH", buffer);
    } catch (const FatalError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    for (std::size_t i = 0; i < c.loaded.size(); ++i) EXPECT_EQ(buffer[i], c.loaded[i]) << i;
  }
}

TEST(LoadPictureFile, ADirectoryOfThatNameIsNoFile) {
  ScratchDirectory dir;
  // A directory can open as a stream, and reading it would then end in "Bad file mode"; the
  // loader's own directory check gives the message expected here, before the buffer is touched.
  std::filesystem::create_directory("x.GRH");
  std::vector<std::uint8_t> buffer(8, kUntouched);
  std::string error;
  try {
    loadPictureFile("x.GRH", buffer);
  } catch (const FatalError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "File not found: x.GRH");
  EXPECT_EQ(buffer[0], kUntouched);
}

// Files of zeros without end, or of a size no picture has: read as far as the header says, and
// refused.
TEST(LoadPictureFile, EndlessOrHugeFilesOfZerosAreDamaged) {
  ScratchDirectory dir;
  // Header bytes 5 and 6 are zero, so the declared length is 0, below the four bytes of a record
  // header. The loader refuses it before asking for any picture data, which is why the size of the
  // file makes no difference.
  std::ofstream("zeros.GRH", std::ios::binary) << std::string(4096, '\0');
  std::vector<const char*> names = {"zeros.GRH"};
  // An endless file, a link to /dev/zero, where links and /dev/zero exist.
  std::error_code no_link;
  // With an error code the call reports failure instead of throwing, and the case is left out
  // where the link cannot be made.
  std::filesystem::create_symlink("/dev/zero", "zero.GRH", no_link);
  if (!no_link) names.push_back("zero.GRH");
#ifndef __EMSCRIPTEN__
  // A huge sparse file; the browser build's files live in memory, where it cannot be made.
  { std::ofstream sparse("sparse.GRH", std::ios::binary); }
  // 10 * 2^30 is 10,737,418,240, too large for 32 bits, so the shift has to be done in the wide
  // type.
  constexpr std::uintmax_t kTenGigabytes = std::uintmax_t{10} << 30;
  // The stream was closed at the end of its block, leaving an empty file; growing it makes the
  // added bytes read as zeros without writing them.
  std::filesystem::resize_file("sparse.GRH", kTenGigabytes);
  names.push_back("sparse.GRH");
#endif
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> buffer(4000, kUntouched);
    std::string error;
    try {
      loadPictureFile(name, buffer);
    } catch (const FatalError& e) {
      error = e.what();
    }
    EXPECT_EQ(error,
              std::string("Damaged picture file: ") + name + " (no room for a picture in 0 bytes)");
  }
}

// Asks for the verdict alone and draws nothing. Four pixels from column 316 end at 319, the last
// column; from 317 they would end at 320.
TEST(PictureFit, RefusesPicturesPastTheRightOrBottomEdgeOrPastTheirBuffer) {
  struct FitCase {
    const char* what;
    std::vector<std::uint8_t> buffer;
    PixelPoint at;
    PictureFit fit;
  };
  // Five pixels take 10 bits, which round up to the 2 bytes of a row; with the 4 bytes of width
  // and height, two rows make 4 + 2 * 2 = 8.
  std::vector<std::uint8_t> five_by_two = solidRecord(5, 2, 1);  // rows of 2 bytes: 8 bytes
  // One byte short of the 8 its width and height call for. At column 316 it is also too wide,
  // which shows that the screen edge is checked before the buffer.
  std::vector<std::uint8_t> five_by_two_cut = five_by_two;
  five_by_two_cut.pop_back();
  const std::vector<FitCase> cases = {
      {"last column and row on the screen", solidRecord(4, 1, 1), {316, 199}, PictureFit::Fits},
      {"one column past the right edge", solidRecord(4, 1, 1), {317, 199}, PictureFit::OffScreen},
      {"one row past the bottom", solidRecord(4, 2, 1), {316, 199}, PictureFit::OffScreen},
      {"partial last byte fits its rows", five_by_two, {0, 0}, PictureFit::Fits},
      {"rows need a byte more than held", five_by_two_cut, {0, 0}, PictureFit::LargerThanBuffer},
      {"off the screen is told first", five_by_two_cut, {316, 0}, PictureFit::OffScreen},
      {"no room for width and height", {8, 0, 1}, {0, 0}, PictureFit::LargerThanBuffer},
      {"empty picture", {0, 0, 0, 0}, {319, 199}, PictureFit::Fits},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ScreenServices::pictureFit(c.at.x, c.at.y, c.buffer), c.fit);
  }
}

// The start-up in a directory holding the given picture files; the run stops at its first key
// wait when nothing fails.
struct StartUp {
  table_test::Outcome outcome;
  std::string text;
  // True when each pixel has colour 0 once the run has stopped.
  bool screen_blank = false;
};

// The files have to be in place before runGame, which loads them by bare name. A failure comes
// back in the outcome instead of leaving this function, so the screen can still be read as the
// failure left it.
StartUp startUpWith(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& files) {
  ScratchDirectory dir;
  for (const auto& [name, bytes] : files) dir.write(name, bytes);
  ScriptSession session;
  StartUp result;
  result.outcome = table_test::runOn(session, [](Game& game) { runGame(game); });
  result.text = readTextGrid(session.screen());
  result.screen_blank = table_test::allPixels(
      session.screen(), {0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1},
      [](int, int, int color) { return color == 0; });
  return result;
}

// Converting char to uint8_t keeps the byte: where char is signed, -3 becomes 0xFD.
std::vector<std::uint8_t> gameFile(const std::string& name) {
  const std::string bytes = script::readFile(std::filesystem::path(QUORVA_BUILD_DIR) / name);
  return {bytes.begin(), bytes.end()};
}

TEST(StartUpFailures, StopWithTheMessageNamingTheFileAtTheirMoment) {
  const auto wheel1 = gameFile("wheel1.GRH");
  const auto wheel2 = gameFile("wheel2.GRH");
  const auto board = gameFile("board.GRH");
  // With an empty board the cases that should fail at the first spin would stop at the board's
  // load instead, so the test ends here.
  ASSERT_FALSE(board.empty());
  // 298 pixels across and 60 rows lie on the screen at (22, 3) but need 4504 bytes.
  const auto oversized_wheel = pictureFile(solidRecord(298, 60, 2), 4000);
  struct FailureCase {
    const char* what;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    std::string error;
    // True for a failure while loading or at the board's first put, false for one at the first
    // spin, when the table is already on the screen.
    bool nothing_drawn;
  };
  // The cases follow the start-up: both wheels load, then the board, then the table is drawn, then
  // the wheel spins. The 10 by 1500 wheel needs 3 * 1500 + 4 = 4504 bytes and declares them all,
  // so its load fails. The oversized wheel declares 4000, which loads, and is refused when it is
  // put. The wheel of 198 rows starts at row 3 and would end at row 200, one past the last.
  const std::vector<FailureCase> cases = {
      {"missing wheel file, before the board is read",
       {{"wheel1.GRH", wheel1}},
       "File not found: wheel2.GRH",
       true},
      {"missing board",
       {{"wheel1.GRH", wheel1}, {"wheel2.GRH", wheel2}},
       "File not found: board.GRH",
       true},
      {"short wheel file",
       {{"wheel1.GRH", {0xFD, 0}}, {"wheel2.GRH", wheel2}, {"board.GRH", board}},
       "Bad file mode: wheel1.GRH",
       true},
      {"wheel data longer than its buffer",
       {{"wheel1.GRH", pictureFile(solidRecord(10, 1500, 1))},
        {"wheel2.GRH", wheel2},
        {"board.GRH", board}},
       "Picture data longer than its buffer: wheel1.GRH (4504 bytes, at most 4000)",
       true},
      {"board of zeros, before anything is drawn",
       {{"wheel1.GRH", wheel1},
        {"wheel2.GRH", wheel2},
        {"board.GRH", std::vector<std::uint8_t>(7 + 32000, 0)}},
       "Damaged picture file: board.GRH (no room for a picture in 0 bytes)",
       true},
      {"board past the right edge, at the first drawing",
       {{"wheel1.GRH", wheel1},
        {"wheel2.GRH", wheel2},
        {"board.GRH", pictureFile(solidRecord(179, 10, 1))}},
       "Illegal function call: board.GRH",
       true},
      {"turned wheel past the bottom, at the first spin",
       {{"wheel1.GRH", wheel1},
        {"wheel2.GRH", pictureFile(solidRecord(4, 198, 1))},
        {"board.GRH", board}},
       "Illegal function call: wheel2.GRH",
       false},
      {"wheel record larger than its buffer, at the first spin",
       {{"wheel1.GRH", wheel1}, {"wheel2.GRH", oversized_wheel}, {"board.GRH", board}},
       "Picture larger than its buffer: wheel2.GRH (at most 4000 bytes)",
       false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const StartUp start = startUpWith(c.files);
    EXPECT_EQ(start.outcome.status, kExitFatal);
    EXPECT_EQ(start.outcome.error, c.error);
    // Compared both ways, so a case also fails when something was drawn too early or when the
    // table is missing.
    EXPECT_EQ(start.screen_blank, c.nothing_drawn);
    // Where the table was drawn, the spin failed right after it.
    if (!c.nothing_drawn) {
      EXPECT_NE(start.text.find("Roulette"), std::string::npos);
    }
  }
}

TEST(StartUpFailures, GameOwnPicturesGetThroughTheStartUp) {
  const StartUp start = startUpWith({{"wheel1.GRH", gameFile("wheel1.GRH")},
                                     {"wheel2.GRH", gameFile("wheel2.GRH")},
                                     {"board.GRH", gameFile("board.GRH")}});
  // The session holds no keys, so this status means that the run got past the loads, the table and
  // the first spin to its first key wait.
  EXPECT_EQ(start.outcome.status, kExitScriptEnded) << start.outcome.error;
}

TEST(StartUpFailures, ScriptHostReportsTheMessageOnStderrWithStatusOne) {
  ScratchDirectory dir;
  // With wheel1.GRH present, the first file the start-up misses is wheel2.GRH, the name expected
  // in the message.
  dir.copyGamePicture("wheel1.GRH");
  script::Options options;
  options.dir = dir.path();
  const script::Run run = script::run(options);
  EXPECT_EQ(run.exit_status, 1);
  // Looks for the message within the error output, so other text around it does not matter.
  EXPECT_NE(run.stderr_text.find("File not found: wheel2.GRH"), std::string::npos)
      << run.stderr_text;
}

}  // namespace
