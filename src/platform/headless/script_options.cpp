// The command line of roulette-script.
#include "platform/headless/script_options.h"

#include "platform/kit/program/winning_numbers.h"

// Reads the arguments as pairs of flag and value: a text flag points `target` at its field, and a
// null `target` means --numbers, whose list is parsed at once. The first problem ends the parse,
// and a repeated flag overwrites the earlier value.
std::optional<ScriptOptions> parseScriptOptions(const std::vector<std::string>& args,
                                                std::string& error) {
  ScriptOptions options;
  error.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    std::string* target = nullptr;
    if (flag == "--dir")
      target = &options.dir;
    else if (flag == "--keys")
      target = &options.keys_file;
    else if (flag == "--screens")
      target = &options.screens_dir;
    else if (flag == "--events")
      target = &options.events_file;
    else if (flag == "--wav")
      target = &options.wav_file;
    else if (flag != "--numbers") {
      error = "unknown argument: " + flag;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    // The value is taken as it stands, even if it looks like a flag: "--dir --keys" sets dir to
    // "--keys".
    const std::string& value = args[++i];
    if (target) {
      *target = value;
      continue;
    }
    options.numbers = parseNumbersList(value, error);
    if (!error.empty()) {
      error = "--numbers: " + error;
      return std::nullopt;
    }
  }
  // Checked after the loop because the two flags may come in either order.
  if (options.events_file == "-" && options.wav_file == "-") {
    error = "--events and --wav cannot both be standard output ('-')";
    return std::nullopt;
  }
  return options;
}
