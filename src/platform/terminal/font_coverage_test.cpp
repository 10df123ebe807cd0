// The default pictures use only characters that Debian's default monospace font has: every
// character the presenter sends at the compact, quadrant and half-block sizes is in DejaVu Sans
// Mono's character set, as fontconfig reads it from the font file.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

#include "platform/terminal/terminal_presenter.h"

namespace {

// Runs the command through the shell and gathers its standard output. The exit status is dropped
// and a pipe that does not open gives an empty string, so the caller has to check the text itself.
std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n = 0; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    out.append(buffer, n);
  return out;
}

// The font's character set: fontconfig's ranges of hexadecimal code points ("20-7e a0 ...").
std::set<char32_t> fontCharacters(const std::string& charset) {
  // "20-7e a0" splits at the blank: the first part gives 0x20 to 0x7e, both ends included, and the
  // second, having no dash, the single character 0xa0.
  std::set<char32_t> characters;
  std::istringstream ranges(charset);
  for (std::string range; ranges >> range;) {
    const auto dash = range.find('-');
    const auto first = static_cast<char32_t>(std::stoul(range.substr(0, dash), nullptr, 16));
    const auto last = dash == std::string::npos
                          ? first
                          : static_cast<char32_t>(std::stoul(range.substr(dash + 1), nullptr, 16));
    for (char32_t c = first; c <= last; ++c) characters.insert(c);
  }
  return characters;
}

// Escape sequences are not parsed: their bytes land in the set like the picture's own characters.
std::set<char32_t> decodedUtf8(const std::string& bytes) {
  std::set<char32_t> characters;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves just the lead byte's payload bits. For E2 96 80 the length is 3 and the
    // mask 0x0F, so c starts as 2, becomes 0x96 and ends as 0x2580.
    auto c = static_cast<char32_t>(length == 1 ? lead : lead & (0x7F >> length));
    for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    characters.insert(c);
    i += length;
  }
  return characters;
}

// Every character and every quarter-cell pattern the screen can show.
ScreenServices richScreen() {
  ScreenServices screen;
  screen.setGraphicsMode();
  for (int ch = ' '; ch <= '~'; ++ch) {
    // 38 characters to a row from column 2: '~' is number 94, so it lands in row 4, column 20.
    screen.setTextPosition(2 + (ch - ' ') / 38, 2 + (ch - ' ') % 38);
    screen.printText(std::string(1, static_cast<char>(ch)), false);
  }
  for (int pattern = 0; pattern < 16; ++pattern)
    for (int q = 0; q < 4; ++q)
      if ((pattern >> q & 1) != 0) {
        // Bit q places a box 2 pixels wide and 4 high, in quadrantCharacter's bit order. Pattern 6
        // fills (98, 120) at the top right and (96, 124) at the bottom left.
        const int x = pattern * 16 + (q % 2) * 2;
        const int y = 120 + (q / 2) * 4;
        screen.fillBox(x, y, x + 1, y + 3, 1 + pattern % 3);
      }
  screen.fillBox(0, 150, 319, 151, 2);
  screen.drawBox(10, 155, 300, 185, 3);
  return screen;
}

TEST(FontCoverage, DefaultPicturesUseOnlyDejaVuSansMonosCharacters) {
  const std::string file = commandOutput("fc-list 'DejaVu Sans Mono:style=Book' file");
  ASSERT_FALSE(file.empty()) << "DejaVu Sans Mono is not installed (fonts-dejavu-core)";
  const std::string path = file.substr(0, file.find(':'));
  const std::set<char32_t> font =
      fontCharacters(commandOutput("fc-query --format '%{charset}' '" + path + "'"));
  // An fc-query that failed would leave the set empty; stopping here gives one clear failure
  // instead of one for every character.
  ASSERT_GT(font.size(), 1000u);
  const ScreenServices screen = richScreen();
  for (const TerminalSize size : {TerminalSize{80, 24, 0, 0}, TerminalSize{160, 50, 0, 0},
                                  TerminalSize{250, 80, 0, 0}, TerminalSize{320, 96, 0, 0}}) {
    TerminalPresenter presenter({ColorDepth::TrueColor});
    presenter.setTerminal(size, {});
    for (const char32_t c : decodedUtf8(presenter.present(screen, true))) {
      // Skips the control characters, such as the escape that opens a sequence; the sequences'
      // printable letters and digits are still looked up.
      if (c >= U' ') {
        EXPECT_TRUE(font.contains(c))
            << "U+" << std::hex << int(c) << " at " << std::dec << size.columns;
      }
    }
  }
}

}  // namespace
