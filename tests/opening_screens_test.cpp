// The opening as the player meets it: the Instructions question and its pages, the colour-scheme
// chooser (checked in the palette snapshots) and the music chooser.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "platform/screen_colors.h"
#include "support/script_run.h"

namespace {

using script::cells;

const std::string kAreaBlanks(35, ' ');  // columns 3 to 37 of the wide text area

struct PalettePicture {
  std::vector<Rgb> palette;
  int width = 0;
  std::vector<std::uint8_t> indexes;  // one palette index per pixel
  int indexAt(int x, int y) const {
    return indexes.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x));
  }
};

// Reads a palette PNG snapshot; an empty palette when it is not one.
PalettePicture readPalettePicture(const std::filesystem::path& path) {
  PalettePicture picture;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return picture;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PalettePicture{};
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
  }
  png_set_packing(png);  // one byte per index whatever the bit depth
  png_colorp colors = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colors, &count);
  for (int i = 0; i < count; ++i)
    picture.palette.push_back({colors[i].red, colors[i].green, colors[i].blue});
  picture.width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  picture.indexes.resize(static_cast<std::size_t>(picture.width) *
                         static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    png_read_row(png,
                 picture.indexes.data() +
                     static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                 nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return picture;
}

std::filesystem::path pictureOf(const script::Run& run, int screen_index) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", screen_index + 1);
  return run.screens_dir / name;
}

// The four colours the player sees under a scheme, named by the colours of the display.
std::vector<Rgb> schemeColors(int background, int palette) {
  constexpr int kBackgroundColors[] = {0, 1, 2, 3, 4};  // black, blue, green, cyan, red
  constexpr int kPaletteColors[2][3] = {{2, 4, 6},      // green, red, brown
                                        {3, 5, 7}};     // cyan, magenta, light grey
  std::vector<Rgb> colors = {textColor(kBackgroundColors[background])};
  for (int c : kPaletteColors[palette]) colors.push_back(textColor(c));
  return colors;
}

// The rows 14 to 23 of the wide text area, columns 3 to 37.
std::vector<std::string> wideArea(const std::string& screen) {
  std::vector<std::string> rows;
  for (int r = 14; r <= 23; ++r) rows.push_back(cells(screen, r, 3, 37));
  return rows;
}

std::string padded(const std::string& text, int column) {
  std::string row = std::string(static_cast<std::size_t>(column - 3), ' ') + text;
  row.resize(35, ' ');
  return row;
}

TEST(OpeningInstructions, OnlyYesOrNoAnswersTheQuestion) {
  // "A", a digit, Enter and a cursor key are ignored; "n" skips the pages.
  const auto run = script::run("A5\n<Up>nan");
  EXPECT_EQ(run.exit_status, 3);
  ASSERT_GE(run.screens.size(), 6u);
  for (std::size_t i = 0; i <= 4; ++i) {
    SCOPED_TRACE("screen " + std::to_string(i + 1));
    EXPECT_EQ(cells(run.screens[i], 14, 10, 30), "Welcome to the Casino");
    EXPECT_EQ(cells(run.screens[i], 17, 14, 25), "Instructions");
    EXPECT_EQ(cells(run.screens[i], 18, 17, 21), "(Y/N)");
  }
  // No page: the next key is already the colour chooser's.
  EXPECT_EQ(cells(run.screens[5], 16, 4, 34), "Choose Color Combination Please");
  EXPECT_EQ(run.findScreen("You will start"), -1);
  EXPECT_EQ(run.findScreen("Hit The Ever Popular"), -1);
}

TEST(OpeningInstructions, LowerCaseYesShowsTheFourPagesEachEndedByAnyKey) {
  // Each page ends on any key at all: a letter, cursor and function keys, a blank.
  const auto run = script::run("yx<Down><F1> nan");
  ASSERT_GE(run.screens.size(), 6u);
  // Rows 15 to 22 of each page; an empty text stands for a blank row.
  const std::vector<std::vector<std::string>> pages = {
      {"", padded("You will start with $200.00", 6),
       padded("For each spin of the wheel, you may", 3),
       padded("make as many bets as you want with", 3),
       padded("one limitation. You may bet only as", 3), padded("much as you still possess.", 3),
       "", ""},
      {"", "For each bet, first you'll be asked", "for the amount you want to bet. You",
       "will then be asked the number you  ", "want to bet on. To bet on Odd/Even ",
       "or any Outside bet, just hit       ", "<ENTER> past the second prompt.    ", ""},
      {"", "After any win, you will be asked if", "you want to `LET IT RIDE?'.        ",
       "If you answer yes, any bet which   ", "was a winner will be repeated. All ",
       "losing bets will have been wiped   ", "from the board.                    ", ""},
      {"", "You may quit the game by answering ", "(N) to any Play Again question.    ",
       "If you go broke, you will be given ", "another $200.00 if you play again. ", "", "", ""},
  };
  for (std::size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    const std::vector<std::string> area = wideArea(run.screens[page + 1]);
    EXPECT_EQ(area[0], padded("Welcome to the Casino", 10));
    for (std::size_t i = 0; i < pages[page].size(); ++i) {
      const std::string want = pages[page][i].empty() ? kAreaBlanks : pages[page][i];
      EXPECT_EQ(area[i + 1], want) << "row " << 15 + i;
    }
    // Shown when the key is read: four leading blanks, 32 characters in all.
    EXPECT_EQ(cells(run.screens[page + 1], 23, 3, 37),
              padded("    Hit The Ever Popular Any Key", 3));
  }
  EXPECT_EQ(cells(run.screens[5], 16, 4, 34), "Choose Color Combination Please");
}

TEST(OpeningColorScheme, EveryNextStepsTheCycleAndAcceptKeepsIt) {
  // Ten presses come back to the first scheme; the palette turns on the fifth.
  const auto run = script::run("nNNNNNnnnnnan");
  ASSERT_EQ(run.exit_status, 3);
  const int first = run.findScreen("Choose Color Combination Please");
  ASSERT_GE(first, 0);
  const std::pair<int, int> cycle[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1},
                                       {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 0}};
  for (int step = 0; step <= 10; ++step) {
    SCOPED_TRACE("after " + std::to_string(step) + " presses");
    const PalettePicture picture = readPalettePicture(pictureOf(run, first + step));
    EXPECT_EQ(picture.palette, schemeColors(cycle[step].first, cycle[step].second));
    // A blank cell of the wide area shows the background.
    ASSERT_FALSE(picture.indexes.empty());
    EXPECT_EQ(picture.indexAt(2 * 8, 13 * 8), 0);
  }
  EXPECT_EQ(cells(run.screens[static_cast<std::size_t>(first) + 11], 16, 10, 30),
            "(M)usic or (N)o music");
}

TEST(OpeningColorScheme, FivePressesGiveTheOtherPaletteForTheWholeGame) {
  const auto run = script::run("nNNNNNan");
  ASSERT_EQ(run.exit_status, 3);
  // The last snapshot is the table at the first bet, drawn in the chosen scheme.
  const PalettePicture table =
      readPalettePicture(pictureOf(run, static_cast<int>(run.screens.size()) - 1));
  EXPECT_EQ(table.palette, schemeColors(0, 1));
  EXPECT_NE(run.lastScreen().find("Your Bet?"), std::string::npos);
}

TEST(OpeningMusic, OnlyMOrNAnswers) {
  // "Y" and "y" are no answers here; "m" turns the tunes on.
  const auto with_music = script::run("naYym");
  ASSERT_GE(with_music.screens.size(), 5u);
  for (std::size_t i = 2; i <= 4; ++i) {
    EXPECT_EQ(cells(with_music.screens[i], 16, 10, 30), "(M)usic or (N)o music");
    EXPECT_EQ(cells(with_music.screens[i], 18, 10, 31), "Hit M or N only please");
  }
  EXPECT_TRUE(with_music.hasEvent(" tone "));

  const auto without = script::run("naYyn");
  EXPECT_FALSE(without.hasEvent(" tone "));
  EXPECT_NE(without.lastScreen().find("Your Bet?"), std::string::npos);
}

TEST(OpeningEnd, NothingOfTheOpeningStaysOnTheWideArea) {
  const auto run = script::run("yabcdNan");
  const int chooser = run.findScreen("Choose Color Combination Please");
  ASSERT_GE(chooser, 0);
  // Rows 14 and 15 and 21 to 23 are blank at the chooser: the welcome and the sweep are gone.
  const std::vector<std::string> area = wideArea(run.screens[static_cast<std::size_t>(chooser)]);
  for (std::size_t i : {0u, 1u, 4u, 7u, 8u, 9u})
    EXPECT_EQ(area[i], kAreaBlanks) << "row " << 14 + i;

  const int music = run.findScreen("(M)usic or (N)o music");
  ASSERT_GE(music, 0);
  const std::vector<std::string> music_area =
      wideArea(run.screens[static_cast<std::size_t>(music)]);
  for (std::size_t i = 0; i < music_area.size(); ++i) {
    if (i == 2 || i == 4) continue;  // the two music lines
    EXPECT_EQ(music_area[i], kAreaBlanks) << "row " << 14 + i;
  }
  // At the first bet none of the opening texts is left anywhere.
  for (const char* text : {"Welcome", "Good Luck", "Color", "Music", "Hit M or N"})
    EXPECT_EQ(run.lastScreen().find(text), std::string::npos) << text;
}

}  // namespace
