// The reader of music strings: the game's tunes, the note language's corners, invalid strings.
#include "platform/music_string.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Readable failures for the entries compared below.
void PrintTo(const ToneEntry& e, std::ostream* os) {
  // The array is indexed by the enumerator's value, so the names must stand in the order of
  // ToneKind's values; otherwise a failure message shows the wrong kind.
  static constexpr const char* kKinds[] = {"tone", "rest", "silence"};
  *os << kKinds[static_cast<int>(e.kind)] << " " << e.freq_hz << "Hz " << e.duration_ticks;
}

namespace {

ToneEntry tone(int hz, std::uint32_t ticks) {
  return {ToneKind::Tone, hz, ticks};
}
ToneEntry rest(std::uint32_t ticks) {
  return {ToneKind::Rest, 0, ticks};
}
// The gap that normal and staccato articulation leave after a tone. Expected entries keep it apart
// from the rest that a p command gives.
ToneEntry silence(std::uint32_t ticks) {
  return {ToneKind::Silence, 0, ticks};
}

// Sets mode, octave, articulation, tempo and length before its first note, so the settings on
// entry cannot show in its entries. The rest p6 carries its own length: 94 units at tempo 170,
// which is 141 ticks.
constexpr const char* kSpinFirst = "mb o3 ml t170 l4 p6 a o4 dfedfded";
constexpr const char* kSpinSecond = "mb o3 b- o4 c o3 a....";
constexpr const char* kFiveRests = "p4 p4 p4 p4 p4";
// Sets neither octave nor articulation, so both come from the tune before: the first a is 880 Hz
// in the octave 3 left by the spin tunes, but 220 Hz in the octave 1 left by kLose.
constexpr const char* kWin = "mb t 200 l8 abcdbc";
// Sets no tempo, so its quarter note c lasts 211 ticks at an inherited 170 and 180 ticks at 200.
constexpr const char* kLose = "mb o3 l4 c o1 l2 c";

// The second string sets no tempo, length or articulation, so it has to be read with the settings
// the first one returned, not with fresh ones.
MusicSettings afterSpinTune() {
  MusicSettings s;
  s = readMusicString(kSpinFirst, s).settings;
  return readMusicString(kSpinSecond, s).settings;
}

struct TuneCase {
  const char* name;
  const char* text;
  MusicSettings on_entry;
  std::vector<ToneEntry> expected;
};

// Cases show by name in test listings.
void PrintTo(const TuneCase& c, std::ostream* os) {
  *os << c.name;
}

class MusicGameTunes : public testing::TestWithParam<TuneCase> {};

TEST_P(MusicGameTunes, ProduceTheEntriesOfTheirTable) {
  const TuneCase& c = GetParam();
  const MusicReading reading = readMusicString(c.text, c.on_entry);
  // Checked apart from the entries, because a bad command after the last note would still leave
  // the expected entries in the list.
  EXPECT_FALSE(reading.error_offset.has_value());
  EXPECT_EQ(reading.entries, c.expected);
}

const MusicSettings kStart{};
// The calls run from the inside out: both spin strings, then kWin, then kLose, the order in which
// the settings are handed on.
const MusicSettings kAfterLose =
    readMusicString(kLose, readMusicString(kWin, afterSpinTune()).settings).settings;

// The durations are cut to whole numbers twice. A quarter note at tempo 170 is 141 units, and one
// and a half times that is 211.5, so 211 ticks. The names returned at the end become part of the
// test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, MusicGameTunes,
    testing::Values(
        TuneCase{
            "SpinFirst",
            kSpinFirst,
            kStart,
            {rest(141), tone(880, 211), tone(1175, 211), tone(1397, 211), tone(1319, 211),
             tone(1175, 211), tone(1397, 211), tone(1175, 211), tone(1319, 211), tone(1175, 211)}},
        TuneCase{
            "SpinFirstFromOtherSettings",
            kSpinFirst,
            MusicSettings{40, 16, 0, Articulation::Staccato, MusicMode::Foreground},
            {rest(141), tone(880, 211), tone(1175, 211), tone(1397, 211), tone(1319, 211),
             tone(1175, 211), tone(1397, 211), tone(1175, 211), tone(1319, 211), tone(1175, 211)}},
        TuneCase{"SpinSecond",
                 kSpinSecond,
                 readMusicString(kSpinFirst, kStart).settings,
                 {tone(932, 211), tone(1047, 211), tone(880, 406)}},
        TuneCase{"WinAfterSpin",
                 kWin,
                 afterSpinTune(),
                 {tone(880, 90), tone(988, 90), tone(523, 90), tone(587, 90), tone(988, 90),
                  tone(523, 90)}},
        TuneCase{"LoseAtTempo170", kLose, afterSpinTune(), {tone(523, 211), tone(131, 423)}},
        TuneCase{"LoseAtTempo200",
                 kLose,
                 readMusicString(kWin, afterSpinTune()).settings,
                 {tone(523, 180), tone(131, 360)}},
        TuneCase{"WinAfterLoseInOctaveOne",
                 kWin,
                 kAfterLose,
                 {tone(220, 90), tone(247, 90), tone(131, 90), tone(147, 90), tone(247, 90),
                  tone(131, 90)}},
        TuneCase{"FiveRestsMusicOff",
                 kFiveRests,
                 kStart,
                 {rest(300), rest(300), rest(300), rest(300), rest(300)}},
        TuneCase{"FiveRestsMusicOn",
                 kFiveRests,
                 afterSpinTune(),
                 {rest(211), rest(211), rest(211), rest(211), rest(211)}}),
    [](const testing::TestParamInfo<TuneCase>& test) { return std::string(test.param.name); });

TEST(MusicTuneSettings, CarryOverToTheNextTune) {
  const MusicSettings spin = afterSpinTune();
  // The extra parentheses keep the macro from taking the commas inside the braces as separators
  // between its arguments.
  EXPECT_EQ(spin, (MusicSettings{170, 4, 3, Articulation::Legato, MusicMode::Background}));
  const MusicSettings win = readMusicString(kWin, spin).settings;
  EXPECT_EQ(win, (MusicSettings{200, 8, 3, Articulation::Legato, MusicMode::Background}));
  EXPECT_EQ(kAfterLose, (MusicSettings{200, 2, 1, Articulation::Legato, MusicMode::Background}));
  // Music off: the five rests change nothing, so the game stays in the foreground at 120.
  EXPECT_EQ(readMusicString(kFiveRests, kStart).settings, kStart);
}

struct CornerCase {
  const char* text;
  MusicSettings on_entry;
  std::vector<ToneEntry> expected;
};

TEST(MusicStringCorners, ReadAsTheNoteLanguageSays) {
  const MusicSettings legato170{170, 4, 3, Articulation::Legato, MusicMode::Background};
  // Tone and silence are turned into ticks separately. At the starting settings 175 units give
  // 262.5 and 25 give 37.5, both cut down, so the pair lasts 299 ticks while the legato note lasts
  // 300.
  const std::vector<CornerCase> cases = {
      // A note at the starting settings: 175 units of tone, 25 of articulation silence.
      {"c", kStart, {tone(1047, 262), silence(37)}},
      // Staccato: 150 units and 50; legato keeps the whole 200.
      {"ms c", kStart, {tone(1047, 225), silence(75)}},
      {"ml c", kStart, {tone(1047, 300)}},
      {"b-", legato170, {tone(932, 211)}},
      {"a#", legato170, {tone(932, 211)}},
      {"a+", legato170, {tone(932, 211)}},
      {"a....", legato170, {tone(880, 406)}},
      // A flat of C does not exist, but a flat of D is C sharp and a sharp of G is A flat.
      {"d-", legato170, {tone(554, 211)}},
      {"g#", legato170, {tone(831, 211)}},
      // A note's own length; 0 gives the default length; dots on rests too.
      {"a8", legato170, {tone(880, 105)}},
      {"a0", legato170, {tone(880, 211)}},
      {"p4.", legato170, {rest(316)}},
      // Blanks and tabs anywhere, also inside numbers and between a command and its letter.
      {"t 2 0\t0 a", legato170, {tone(880, 180)}},
      {"M L O 2 A", kStart, {tone(440, 300)}},
      // The shortest note there is: tempo 255, length 64 gives 5 units.
      {"t255 l64 c", legato170, {tone(523, 7)}},
      {"", kStart, {}},
      {"  \t ", kStart, {}},
  };
  for (const CornerCase& c : cases) {
    const MusicReading reading = readMusicString(c.text, c.on_entry);
    EXPECT_FALSE(reading.error_offset.has_value()) << c.text;
    EXPECT_EQ(reading.entries, c.expected) << c.text;
  }
}

TEST(MusicStringCorners, EitherCaseGivesTheSameTune) {
  for (const char* text : {kSpinFirst, kSpinSecond, kWin, kLose}) {
    std::string upper(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and a plain char may be negative.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(readMusicString(upper, kStart).entries, readMusicString(text, kStart).entries);
  }
}

struct InvalidCase {
  const char* text;
  // Counts from the start of the text to the letter of the failing command, even when its number
  // or suffix is what is wrong: t31 and c- both give 0.
  std::size_t error_offset;
  std::size_t entries_before;  // entries read before the error stand
};

TEST(MusicStringInvalid, StopsAtTheFirstBadCommandKeepingWhatCameBefore) {
  const std::vector<InvalidCase> cases = {
      {"x", 0, 0},        {"ml c x d", 5, 1}, {"o7 c", 0, 0}, {"t31", 0, 0},
      {"t256", 0, 0},     {"l0", 0, 0},       {"l65", 0, 0},  {"p0", 0, 0},
      {"p65", 0, 0},      {"a65", 0, 0},      {"o", 0, 0},    {"ml c t", 5, 1},
      {"l", 0, 0},        {"p", 0, 0},        {"b#", 0, 0},   {"e+", 0, 0},
      {"c-", 0, 0},       {"f-", 0, 0},       {"m", 0, 0},    {"mx", 0, 0},
      {"n10", 0, 0},      {"<", 0, 0},        {"o-1", 0, 0},  {"t99999999999999", 0, 0},
      {"ml c , d", 5, 1}, {"#", 0, 0},
  };
  // The tempo, length and octave differ from the defaults, so a reader that reset them on an error
  // would be noticed. Cases that expect one entry begin with ml, since staccato would add a
  // silence after the note.
  const MusicSettings before{150, 8, 2, Articulation::Staccato, MusicMode::Foreground};
  for (const InvalidCase& c : cases) {
    const MusicReading reading = readMusicString(c.text, before);
    // Must be an assertion that leaves the test, because the next line dereferences the optional.
    ASSERT_TRUE(reading.error_offset.has_value()) << c.text;
    EXPECT_EQ(*reading.error_offset, c.error_offset) << c.text;
    EXPECT_EQ(reading.entries.size(), c.entries_before) << c.text;
    // A bad number leaves its setting as it was.
    EXPECT_EQ(reading.settings.tempo, 150) << c.text;
    EXPECT_EQ(reading.settings.octave, 2) << c.text;
    EXPECT_EQ(reading.settings.default_length, 8) << c.text;
  }
}

TEST(MusicStringInvalid, SettingsBeforeTheErrorAreKept) {
  const MusicReading reading = readMusicString("mb t200 o9", kStart);
  // The o stands at offset 8, after "mb t200 " with its blanks counted. The octave stays at the
  // starting 4 because 9 is out of range.
  EXPECT_EQ(reading.error_offset, std::optional<std::size_t>(8));
  EXPECT_EQ(reading.settings.tempo, 200);
  EXPECT_EQ(reading.settings.mode, MusicMode::Background);
  EXPECT_EQ(reading.settings.octave, 4);
}

// Expected values are rounded to the nearest hertz, not cut: A halves exactly from 7040 down to
// 110, while C in octave 0 is 4186 / 64 = 65.4 and gives 65.
TEST(MusicPitch, HalvesOnceAnOctaveRoundingHalvesUp) {
  struct Case {
    int semitone, octave, hz;
  };
  const std::vector<Case> cases = {
      {9, 6, 7040},
      {9, 4, 1760},
      {9, 2, 440},
      {9, 0, 110},
      // 4186 / 32 = 130.8: the last bit shifted out rounds it to 131.
      {0, 1, 131},
      {0, 0, 65},
      {11, 6, 7902},
      {11, 0, 123},
      {10, 3, 932},
  };
  for (const Case& c : cases)
    EXPECT_EQ(noteFrequencyHz(c.semitone, c.octave), c.hz) << c.semitone << " " << c.octave;
}

TEST(MusicDuration, UnitsDotsAndTicks) {
  // Each dot adds half of the step before it, cut to a whole number: 141 + 70 + 35 + 17 + 8 = 271.
  EXPECT_EQ(noteUnits(170, 4, 4), 271);
  EXPECT_EQ(unitsToTicks(271), 406u);
  EXPECT_EQ(noteUnits(120, 4, 0), 200);
  EXPECT_EQ(noteUnits(32, 1, 0), 3000);
  // Dots stop adding once the step has halved to nothing.
  EXPECT_EQ(noteUnits(255, 64, 100), 5 + 2 + 1);
  // One and a half ticks are cut to 1, so the shortest entry does not vanish.
  EXPECT_EQ(unitsToTicks(1), 1u);
  // 50000 units would be 75000 ticks; the result stops at 65535, the largest 16-bit value, instead
  // of wrapping.
  EXPECT_EQ(unitsToTicks(50000), 65535u);
}

}  // namespace
