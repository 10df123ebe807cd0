// Runs build/roulette-script as a player would drive it, and collects its screens and events.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace script {

// Keys that get through the opening at once: no instructions, accept the colours, no music.
inline constexpr const char* kQuickOpening = "nan";
inline constexpr const char* kQuickOpeningWithMusic = "nam";

// What one call of run() leaves behind. The directories are still on disk when it returns, so a
// test can look at files that are not loaded here, such as 0001.png.
struct Run {
  // 127 when the program could not be started, 128 plus the signal number when a signal ended it.
  int exit_status = -1;
  std::string stderr_text;
  std::vector<std::string> screens;  // the NNNN.txt snapshots, in order
  std::vector<std::string> events;   // the lines of the events file
  std::filesystem::path screens_dir;
  std::filesystem::path work_dir;

  // Needs at least one snapshot: back() on an empty vector is undefined, so check `screens` first.
  const std::string& lastScreen() const { return screens.back(); }
  // Index of the first screen containing `text`, or -1.
  int findScreen(const std::string& text, int from = 0) const {
    // Indexes count from 0, so screens[0] is the first snapshot by file name. To find the next
    // match after index i, pass i + 1 as `from`.
    for (int i = from; i < static_cast<int>(screens.size()); ++i)
      if (screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
  }
  // Matches any part of a line, so "key n" would also find a longer name starting with n.
  bool hasEvent(const std::string& text) const {
    return std::any_of(events.begin(), events.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
  }
};

// A file that cannot be opened reads as an empty string, not as an error; run() relies on this
// when the program wrote no events file.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Row `row` (from 1) of a text snapshot.
inline std::string row(const std::string& screen, int row_number) {
  std::istringstream in(screen);
  std::string line;
  for (int r = 1; std::getline(in, line); ++r)
    if (r == row_number) return line;
  // A row number below 1 or past the last row gives an empty string.
  return {};
}

// Columns `first`..`last` (from 1) of row `row_number`.
inline std::string cells(const std::string& screen, int row_number, int first, int last) {
  const std::string line = row(screen, row_number);
  // Without this check substr would throw when the row ends well before `first`. A row that ends
  // before `last` is cut short: columns 3 to 5 of "abcd" give "cd".
  if (static_cast<int>(line.size()) < first) return {};
  return line.substr(static_cast<std::size_t>(first - 1),
                     static_cast<std::size_t>(last - first + 1));
}

// The short form of run() fills these fields by position, so keep their order or change it there
// too.
struct Options {
  std::string keys;
  std::string numbers;                  // --numbers, empty for none
  std::vector<std::string> extra_args;  // e.g. {"--wav", path}
  std::filesystem::path dir;            // --dir, empty for the build directory
};

inline Run run(const Options& options) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running side by side apart, and the counter separates the
  // runs within one of them.
  static int counter = 0;
  Run result;
  result.work_dir = fs::temp_directory_path() / ("quorva-script-" + std::to_string(::getpid()) +
                                                 "-" + std::to_string(++counter));
  // An earlier process with the same id may have left a directory of this name, whose old
  // snapshots would be counted as new.
  fs::remove_all(result.work_dir);
  fs::create_directories(result.work_dir / "screens");
  result.screens_dir = result.work_dir / "screens";
  // The stream below lives in its own braces so that the keys are written out and closed before
  // the child starts.
  const fs::path keys_file = result.work_dir / "keys.txt";
  { std::ofstream(keys_file, std::ios::binary) << options.keys; }
  const fs::path events_file = result.work_dir / "events.txt";
  const fs::path stderr_file = result.work_dir / "stderr.txt";

  std::vector<std::string> args = {
      std::string(QUORVA_BUILD_DIR) + "/roulette-script",
      "--dir",
      options.dir.empty() ? std::string(QUORVA_BUILD_DIR) : options.dir.string(),
      "--keys",
      keys_file.string(),
      "--screens",
      result.screens_dir.string(),
      "--events",
      events_file.string()};
  if (!options.numbers.empty()) {
    args.push_back("--numbers");
    args.push_back(options.numbers);
  }
  args.insert(args.end(), options.extra_args.begin(), options.extra_args.end());

  // The child redirects its standard error and becomes the program. If execv returns, it has
  // failed, and _exit ends the child without running the test program's own exit handlers.
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::FILE* err = std::freopen(stderr_file.c_str(), "w", stderr);
    (void)err;
    // The pointers refer into the strings of `args`, which must not change before execv; the list
    // has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A crash by signal 11 gives 139, so it cannot pass for one of the statuses the tests expect.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.stderr_text = readFile(stderr_file);

  std::vector<fs::path> txts;
  for (const auto& entry : fs::directory_iterator(result.screens_dir))
    if (entry.path().extension() == ".txt") txts.push_back(entry.path());
  // A directory is listed in no particular order; the zero-padded names sort as numbers, 0002
  // before 0010.
  std::sort(txts.begin(), txts.end());
  for (const auto& path : txts) result.screens.push_back(readFile(path));

  std::istringstream events(readFile(events_file));
  for (std::string line; std::getline(events, line);) result.events.push_back(line);
  return result;
}

inline Run run(const std::string& keys, const std::string& numbers = "") {
  return run(Options{keys, numbers, {}, {}});
}

}  // namespace script
