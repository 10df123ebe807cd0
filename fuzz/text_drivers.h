// What the fuzz targets of the texts a player or a caller hands the programs do with one input:
// the keys file's key names, the command lines of roulette and roulette-script, the numbers list
// and COLORTERM with the terminal database's colour count. Shared with the regression tests that
// replay the inputs once found.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_drivers.h"
#include "platform/headless/key_names.h"
#include "platform/headless/script_options.h"
#include "platform/kit/program/winning_numbers.h"
#include "platform/sdl/roulette_options.h"
#include "platform/terminal/terminal_color.h"

namespace fuzz_drivers {

// An error message shows the file's text shortened and escaped: nothing in it reaches a
// terminal as a control.
inline constexpr std::size_t kLongestErrorMessage = 80;

inline bool printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// ---- The keys file: keys or one short, printable error; the keys' names read back as the keys.

inline Outcome runKeysText(std::string_view text) {
  std::string error;
  const std::vector<Key> keys = parseKeysText(text, error);
  if (!error.empty()) {
    if (!keys.empty()) return fault("keys beside an error");
    if (error.size() > kLongestErrorMessage)
      return fault("an error of " + std::to_string(error.size()) + " bytes");
    if (!printable(error)) return fault("a control byte in the error: " + error);
    return {};
  }
  if (keys.size() > text.size()) return fault("more keys than characters");
  std::string names;
  for (const Key& key : keys) {
    const std::string name = keyName(key);
    // A control character has no name to read back.
    if (name.rfind("<0x", 0) == 0) return {};
    names += name;
  }
  std::string again_error;
  if (parseKeysText(names, again_error) != keys)
    return fault("the names do not read back: " + names);
  return {};
}

// ---- Command lines: NUL-separated arguments, given to both programs' parsers; the whole input
// is also a numbers list.

inline std::vector<std::string> argumentsOf(std::string_view bytes) {
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    args.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

inline std::string numberText(int index) {
  constexpr int kIndexOfZero = 37;
  constexpr int kIndexOfDoubleZero = 38;
  if (index == kIndexOfZero) return "0";
  if (index == kIndexOfDoubleZero) return "00";
  return std::to_string(index);
}

inline std::string numbersText(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : ",") + numberText(number);
  return text;
}

inline Outcome runNumbersList(std::string_view text) {
  std::string error;
  const std::vector<int> numbers = parseNumbersList(text, error);
  if (!error.empty()) return numbers.empty() ? Outcome{} : fault("numbers beside an error");
  for (const int number : numbers)
    if (number < 1 || number > 38) return fault("winning number " + std::to_string(number));
  // Only the canonical spelling is taken, so the list reads back as it was written.
  if (numbersText(numbers) != text) return fault("the list reads back as " + numbersText(numbers));
  return {};
}

// Options parsed, written back as arguments and parsed again, give the same options.
inline Outcome runScriptOptions(const std::vector<std::string>& args) {
  std::string error;
  const auto options = parseScriptOptions(args, error);
  if (!options) return error.empty() ? fault("refused without a reason") : Outcome{};
  if (!error.empty()) return fault("parsed with an error: " + error);
  std::vector<std::string> again = {
      "--dir",     options->dir,         "--keys",   options->keys_file,
      "--screens", options->screens_dir, "--events", options->events_file,
      "--wav",     options->wav_file};
  if (!options->numbers.empty())
    again.insert(again.end(), {"--numbers", numbersText(options->numbers)});
  const auto reread = parseScriptOptions(again, error);
  if (!reread || reread->dir != options->dir || reread->keys_file != options->keys_file ||
      reread->screens_dir != options->screens_dir || reread->events_file != options->events_file ||
      reread->wav_file != options->wav_file || reread->numbers != options->numbers)
    return fault("the options do not read back");
  return {};
}

inline Outcome runRouletteOptions(const std::vector<std::string>& args) {
  std::string problem;
  const auto options = parseRouletteOptions(args, problem);
  if (!options) return problem.empty() ? fault("refused without a reason") : Outcome{};
  // Taken, every --window and --terminal is the option itself (never --picture's value).
  const bool window = std::count(args.begin(), args.end(), "--window") > 0;
  const bool terminal = std::count(args.begin(), args.end(), "--terminal") > 0;
  const FrontEndRequest expected = window     ? FrontEndRequest::Window
                                   : terminal ? FrontEndRequest::Terminal
                                              : FrontEndRequest::Either;
  if (options->front_end != expected || (window && terminal))
    return fault("the wrong front end taken");
  return {};
}

inline Outcome runCommandLine(std::string_view bytes) {
  const std::vector<std::string> args = argumentsOf(bytes);
  for (const Outcome& outcome :
       {runScriptOptions(args), runRouletteOptions(args), runNumbersList(bytes)})
    if (!outcome.sound) return outcome;
  return {};
}

// ---- COLORTERM and the terminal database's colour count: the first byte is the count (0 for a
// TERM without an entry, else 2 a step up to 510), the rest COLORTERM. 24-bit colour for
// exactly the two names that announce it; otherwise the count decides, 256 when unknown.

inline constexpr int kColorCountStep = 2;

inline Outcome runColorTerm(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto count_byte = static_cast<unsigned char>(bytes[0]);
  const std::optional<int> colors =
      count_byte == 0 ? std::nullopt : std::optional<int>(count_byte * kColorCountStep);
  const std::string_view colorterm = bytes.substr(1);
  const ColorDepth depth = colorDepthFor(colorterm, colors);
  const bool announced = colorterm == "truecolor" || colorterm == "24bit";
  const ColorDepth expected = announced                   ? ColorDepth::TrueColor
                              : !colors || *colors >= 256 ? ColorDepth::Palette256
                              : *colors >= 8              ? ColorDepth::Palette16
                                                          : ColorDepth::None;
  if (depth != expected)
    return fault("the wrong depth for " + std::string(colorterm) + " with " +
                 (colors ? std::to_string(*colors) : std::string("no")) + " colours");
  return {};
}

}  // namespace fuzz_drivers
