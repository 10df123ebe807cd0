// Runs build/roulette-script as a player would drive it, and collects its screens and events.
#pragma once

#include <gtest/gtest.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_directory.h"
#include "support/text_grid.h"

namespace script {

// Keys that get through the opening at once: no instructions, accept the colours, no music.
inline constexpr const char* kQuickOpening = "nan";
inline constexpr const char* kQuickOpeningWithMusic = "nam";

struct Run {
  int exit_status = -1;
  std::string stderr_text;
  std::vector<std::string> screens;  // the NNNN.txt snapshots, in order
  std::vector<std::string> events;   // the lines of the events file
  std::filesystem::path screens_dir;
  std::filesystem::path work_dir;
  std::shared_ptr<ScratchDirectory> scratch;  // holds work_dir while any copy of the run lives

  const std::string& lastScreen() const { return screens.back(); }
  // Index of the first screen containing `text`, or -1.
  int findScreen(const std::string& text, int from = 0) const {
    for (int i = from; i < static_cast<int>(screens.size()); ++i)
      if (screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
  }
  bool hasEvent(const std::string& text) const {
    return std::any_of(events.begin(), events.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
  }
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Rows and cells of a text snapshot.
using text_grid::cells;
using text_grid::row;

struct Options {
  std::string keys;
  std::string numbers;                  // --numbers, empty for none
  std::vector<std::string> extra_args;  // e.g. {"--wav", path}
  std::filesystem::path dir;            // --dir, empty for the build directory
};

// Runs `args` (the program first) with standard error into `stderr_file`; its exit status, or
// 128 plus the signal that ended it.
inline int runProgram(std::vector<std::string> args, const std::filesystem::path& stderr_file) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
#ifdef _WIN32
  // The child inherits standard error: it points at the file while the child runs. No argument
  // here holds a blank, so none needs the quoting that _spawnv leaves to its caller.
  std::fflush(stderr);
  const int saved = ::_dup(2);
  const int file = ::_wopen(stderr_file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC, 0600);
  ::_dup2(file, 2);
  ::_close(file);
  const std::string program = args.front() + ".exe";
  const intptr_t status = ::_spawnv(_P_WAIT, program.c_str(), argv.data());
  ::_dup2(saved, 2);
  ::_close(saved);
  return static_cast<int>(status);
#else
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::FILE* err = std::freopen(stderr_file.c_str(), "w", stderr);
    (void)err;
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
#endif
}

inline Run run(const Options& options) {
  namespace fs = std::filesystem;
  Run result;
  result.scratch = std::make_shared<ScratchDirectory>("script");
  result.work_dir = result.scratch->path();
  fs::create_directories(result.work_dir / "screens");
  result.screens_dir = result.work_dir / "screens";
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

  result.exit_status = runProgram(args, stderr_file);
  result.stderr_text = readFile(stderr_file);

  std::vector<fs::path> txts;
  for (const auto& entry : fs::directory_iterator(result.screens_dir))
    if (entry.path().extension() == ".txt") txts.push_back(entry.path());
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
