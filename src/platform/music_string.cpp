// The reader of music strings.
#include "platform/music_string.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The twelve pitches of octave 6 in hertz, from C; lower octaves are halved from these.
constexpr std::array<int, 12> kTopOctaveHz = {4186, 4435, 4699, 4978, 5274, 5588,
                                              5920, 6272, 6645, 7040, 7459, 7902};
constexpr int kTopOctave = 6;
// Semitone of each letter from A to G within the octave that starts at C.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};
constexpr int kSemitonesPerOctave = 12;

// Units in a whole note at tempo 1: d = 96000 div (tempo * length).
constexpr int kWholeNoteUnitsAtTempoOne = 96000;
constexpr std::uint32_t kMaxEntryTicks = 65535;

struct Range {
  int low = 0;
  int high = 0;
};
constexpr Range kOctaveRange{0, 6};
constexpr Range kTempoRange{32, 255};
constexpr Range kLengthRange{1, 64};
constexpr Range kNoteLengthRange{0, 64};  // 0 or none: the default length
// Numbers are read with a ceiling so that a long run of digits cannot overflow.
constexpr int kNumberCeiling = 100000;
constexpr int kDecimalBase = 10;

// How a note of d units divides between its tone and the silence after it: the tone lasts
// (sound_num * d) div sound_den (at least 1), the silence d div silence_den (0: none).
struct ArticulationShare {
  int sound_num = 1;
  int sound_den = 1;
  int silence_den = 0;
};
constexpr ArticulationShare kLegatoShare{1, 1, 0};
constexpr ArticulationShare kNormalShare{7, 8, 8};
constexpr ArticulationShare kStaccatoShare{3, 4, 4};

constexpr ArticulationShare shareOf(Articulation articulation) {
  switch (articulation) {
    case Articulation::Legato:
      return kLegatoShare;
    case Articulation::Normal:
      return kNormalShare;
    case Articulation::Staccato:
      return kStaccatoShare;
  }
  return kNormalShare;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Skips blanks and tabs, which may stand anywhere.
  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
  }
  std::size_t position() const { return pos_; }
  // The next character, upper-cased, without taking it; 0 at the end.
  char peek() {
    skipBlanks();
    if (pos_ >= text_.size()) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
  }
  char take() {
    const char c = peek();
    if (c != 0) ++pos_;
    return c;
  }
  // A decimal number, blanks allowed between its digits; nothing when no digit follows.
  std::optional<int> number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
    int value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      value = std::min(kNumberCeiling, value * kDecimalBase + (take() - '0'));
    }
    return value;
  }
  int dots() {
    int count = 0;
    while (peek() == '.') {
      take();
      ++count;
    }
    return count;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool inRange(int value, Range range) {
  return value >= range.low && value <= range.high;
}

std::optional<int> numberIn(Reader& reader, Range range) {
  const std::optional<int> value = reader.number();
  if (!value || !inRange(*value, range)) return std::nullopt;
  return value;
}

// The sharp or flat after a note letter; B#, E#, C- and F- do not exist.
std::optional<int> accidental(Reader& reader, char letter) {
  const char sign = reader.peek();
  if (sign == '#' || sign == '+') {
    reader.take();
    if (letter == 'B' || letter == 'E') return std::nullopt;
    return 1;
  }
  if (sign == '-') {
    reader.take();
    if (letter == 'C' || letter == 'F') return std::nullopt;
    return -1;
  }
  return 0;
}

void addNote(MusicReading& out, int freq_hz, int units) {
  const ArticulationShare share = shareOf(out.settings.articulation);
  const int sound_units = std::max(1, (share.sound_num * units) / share.sound_den);
  const int silence_units = share.silence_den == 0 ? 0 : units / share.silence_den;
  out.entries.push_back({ToneKind::Tone, freq_hz, unitsToTicks(sound_units)});
  if (silence_units != 0)
    out.entries.push_back({ToneKind::Silence, 0, unitsToTicks(silence_units)});
}

// Reads the command at the reader's position; false when it is not valid.
bool readCommand(Reader& reader, MusicReading& out) {
  MusicSettings& s = out.settings;
  const char command = reader.take();
  switch (command) {
    case 'M': {
      switch (reader.take()) {
        case 'B':
          s.mode = MusicMode::Background;
          return true;
        case 'F':
          s.mode = MusicMode::Foreground;
          return true;
        case 'L':
          s.articulation = Articulation::Legato;
          return true;
        case 'N':
          s.articulation = Articulation::Normal;
          return true;
        case 'S':
          s.articulation = Articulation::Staccato;
          return true;
        default:
          return false;
      }
    }
    case 'O': {
      const std::optional<int> octave = numberIn(reader, kOctaveRange);
      if (octave) s.octave = *octave;
      return octave.has_value();
    }
    case 'T': {
      const std::optional<int> tempo = numberIn(reader, kTempoRange);
      if (tempo) s.tempo = *tempo;
      return tempo.has_value();
    }
    case 'L': {
      const std::optional<int> length = numberIn(reader, kLengthRange);
      if (length) s.default_length = *length;
      return length.has_value();
    }
    case 'P': {
      const std::optional<int> length = numberIn(reader, kLengthRange);
      if (!length) return false;
      const int units = noteUnits(s.tempo, *length, reader.dots());
      if (units != 0) out.entries.push_back({ToneKind::Rest, 0, unitsToTicks(units)});
      return true;
    }
    default:
      break;
  }
  if (command < 'A' || command > 'G') return false;
  const std::optional<int> shift = accidental(reader, command);
  if (!shift) return false;
  int length = s.default_length;
  if (std::isdigit(static_cast<unsigned char>(reader.peek()))) {
    const std::optional<int> own = numberIn(reader, kNoteLengthRange);
    if (!own) return false;
    if (*own != 0) length = *own;
  }
  const int units = noteUnits(s.tempo, length, reader.dots());
  if (units == 0) return true;
  // A flat of A or a sharp of G crosses no octave: the octave runs from C.
  const int semitone = (kLetterSemitone[static_cast<std::size_t>(command - 'A')] + shift.value() +
                        kSemitonesPerOctave) %
                       kSemitonesPerOctave;
  addNote(out, noteFrequencyHz(semitone, s.octave), units);
  return true;
}

}  // namespace

int noteFrequencyHz(int semitone, int octave) {
  const int base = kTopOctaveHz[static_cast<std::size_t>(semitone)];
  const int shift = kTopOctave - octave;
  if (shift <= 0) return base;
  // Rounds halves up: the last bit shifted out is added back.
  return (base >> shift) + ((base >> (shift - 1)) & 1);
}

int noteUnits(int tempo, int length, int dots) {
  int units = kWholeNoteUnitsAtTempoOne / (tempo * length);
  int step = units;
  for (int i = 0; i < dots && step != 0; ++i) {
    step /= 2;
    units += step;
  }
  return units;
}

std::uint32_t unitsToTicks(int units) {
  const auto u = static_cast<std::uint32_t>(units);
  return std::min(kMaxEntryTicks, u + u / 2);
}

MusicReading readMusicString(std::string_view text, const MusicSettings& settings) {
  MusicReading out;
  out.settings = settings;
  Reader reader(text);
  while (!reader.atEnd()) {
    const std::size_t start = reader.position();
    if (!readCommand(reader, out)) {
      out.error_offset = start;
      break;
    }
  }
  return out;
}
