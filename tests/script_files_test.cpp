// roulette-script with odd and failing files: outputs into a folder that cannot be written, onto
// a full disk or /dev/full, to standard output; keys files that are folders, endless, too long,
// pipes nobody writes to, or full of names no key has.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/script_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kScript = std::string(QUORVA_BUILD_DIR) + "/roulette-script";
// Keys to the first "Your Bet?" and past a few key waits: several snapshots, a tune's worth of
// sound, then the keys run out (status 3).
const std::string kFewKeys = "nam";

struct Shell {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `command` under sh, its standard error kept apart.
Shell shell(const std::string& command) {
  const ScratchDirectory scratch("shell");
  const fs::path err_file = scratch.path() / "stderr";
  Shell result;
  std::FILE* pipe = ::popen(("(" + command + ") 2>" + err_file.string()).c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = script::readFile(err_file);
  return result;
}

std::string shellWord(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string scriptCommand(const fs::path& keys, const std::string& outputs) {
  return kScript + " --dir " + QUORVA_BUILD_DIR + " --keys " + shellWord(keys) + " " + outputs;
}

fs::path keysFile(const ScratchDirectory& scratch, const std::string& keys) {
  const fs::path path = scratch.path() / "keys.txt";
  std::ofstream(path, std::ios::binary) << keys;
  return path;
}

// A filesystem of its own at `mount_point` for one command, in a private mount namespace that
// goes with the command, so that nothing is left mounted whatever happens. After the command,
// its status and what the folder then holds (file names, then "=" and the content of `shown`).
struct Confined {
  bool available = false;
  int status = -1;
  std::string err;
  std::string listing;
};

Confined confined(const fs::path& mount_point, const std::string& mount_options,
                  const std::string& prepare, const std::string& command, const char* shown) {
  const std::string inside = "mount -t tmpfs -o " + mount_options + " none " +
                             shellWord(mount_point) + " || exit 99; cd " + shellWord(mount_point) +
                             "; " + prepare + "; " + command +
                             "; echo \"status $?\"; ls -A; echo =; cat " + shown + " 2>/dev/null";
  const Shell run = shell("unshare -rm sh -c " + shellWord(inside));
  Confined result;
  // Without user namespaces (or the right to mount) there is no private filesystem to fill.
  result.available = run.status != 99 && run.out.find("status ") != std::string::npos;
  if (!result.available) return result;
  const std::size_t at = run.out.rfind("status ");
  result.status = std::stoi(run.out.substr(at + 7));
  result.listing = run.out.substr(run.out.find('\n', at) + 1);
  result.err = run.err;
  return result;
}

TEST(ScriptOutputs, AFailedOutputIsNamedWithStatusOneAndLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    const char* mount_options;
    std::string prepare;  // run in the filesystem before the script: the older output, if any
    const char* outputs;  // the script's output options, relative to the filesystem
    const char* named;    // the file the error must name
    const char* old;      // the older output that must stay whole; empty: none
  };
  // Takes every free byte, after the older output was written.
  const std::string fill = "; head -c 8M /dev/zero >fill 2>/dev/null";
  const Case cases[] = {
      {"events into a read-only folder", "ro", "true", "--events out", "out", ""},
      {"sound into a read-only folder", "ro", "true", "--wav out", "out", ""},
      {"snapshots into a read-only folder", "ro", "true", "--screens shots", "shots", ""},
      {"events onto a full disk", "size=64k", "printf old >out" + fill, "--events out", "out",
       "out"},
      {"sound onto a full disk", "size=64k", "printf old >out" + fill, "--wav out", "out", "out"},
      {"snapshots onto a full disk", "size=64k", "mkdir shots; printf old >shots/0001.png" + fill,
       "--screens shots", "shots/0001.txt", "shots/0001.png"},
  };
  const ScratchDirectory scratch("outputs");
  const fs::path keys = keysFile(scratch, kFewKeys);
  const fs::path mount_point = scratch.path() / "disk";
  fs::create_directory(mount_point);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool has_old = *c.old != '\0';
    const Confined run = confined(mount_point, c.mount_options, c.prepare,
                                  scriptCommand(keys, c.outputs), has_old ? c.old : "none");
    if (!run.available) GTEST_SKIP() << "no private filesystem can be mounted here";
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("cannot write " + (mount_point / c.named).string()), std::string::npos)
        << run.err;
    // Nothing half-written: no temporary file left, and the older output still whole.
    EXPECT_EQ(run.listing.find(".part-"), std::string::npos) << run.listing;
    if (has_old) {
      EXPECT_NE(run.listing.find("=\nold"), std::string::npos) << run.listing;
    }
  }
}

TEST(ScriptOutputs, DevFullIsReportedAndLeftADevice) {
  const ScratchDirectory scratch("outputs");
  const fs::path keys = keysFile(scratch, kFewKeys);
  for (const char* option : {"--events", "--wav"}) {
    SCOPED_TRACE(option);
    const Shell run = shell(scriptCommand(keys, std::string(option) + " /dev/full"));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("cannot write /dev/full: No space left on device"), std::string::npos)
        << run.err;
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
  }
}

TEST(ScriptOutputs, ADashIsStandardOutputAndNoFileOfThatName) {
  const ScratchDirectory scratch("outputs");
  const fs::path keys = keysFile(scratch, kFewKeys);
  const std::string in_scratch = "cd " + shellWord(scratch.path()) + " && ";
  for (const char* option : {"--events", "--wav"}) {
    SCOPED_TRACE(option);
    const fs::path file = scratch.path() / "file";
    const Shell to_file = shell(scriptCommand(keys, std::string(option) + " " + shellWord(file)));
    const Shell to_output = shell(in_scratch + scriptCommand(keys, std::string(option) + " -"));
    EXPECT_EQ(to_output.status, 3) << to_output.err;
    ASSERT_GT(to_output.out.size(), 44u);
    EXPECT_EQ(to_output.out, script::readFile(file));
    EXPECT_FALSE(fs::exists(scratch.path() / "-"));
  }
  const Shell both = shell(in_scratch + scriptCommand(keys, "--events - --wav -"));
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("cannot both be standard output"), std::string::npos) << both.err;
}

TEST(ProgramAnswers, AnAnswerThatCannotBeWrittenFails) {
  for (const std::string program : {"roulette-script", "roulette"}) {
    if (!fs::exists(fs::path(QUORVA_BUILD_DIR) / program)) continue;
    for (const char* request : {"--help", "--version"}) {
      SCOPED_TRACE(program + " " + request);
      const Shell run =
          shell(std::string(QUORVA_BUILD_DIR) + "/" + program + " " + request + " >/dev/full");
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, program + ": cannot write the answer: No space left on device\n");
    }
  }
}

TEST(ScriptKeysFile, OddKeysFilesAreRefusedPromptlyByName) {
  const ScratchDirectory scratch("keys");
  const fs::path folder = scratch.path() / "folder";
  fs::create_directory(folder);
  const fs::path pipe = scratch.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path too_long = scratch.path() / "long";
  std::ofstream(too_long, std::ios::binary) << std::string((1 << 20) + 1, 'n');
  struct Case {
    fs::path keys;
    std::string error;
  };
  const Case cases[] = {
      {folder, "cannot read keys file " + folder.string() + ": it is a folder"},
      {pipe, "cannot read keys file " + pipe.string() + ": nothing wrote to the pipe within 1 s"},
      {"/dev/zero",
       "cannot read keys file /dev/zero: longer than 1 MB, the most a keys file may hold"},
      {too_long, "cannot read keys file " + too_long.string() +
                     ": longer than 1 MB, the most a keys file may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto start = std::chrono::steady_clock::now();
    // The time limit only turns a hang into a failure.
    const Shell run = shell("timeout 30 " + scriptCommand(c.keys, ""));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "roulette-script: " + c.error + "\n");
    // The pipe's second and the start of the program, with room for a loaded machine.
    EXPECT_LT(seconds.count(), 10.0);
  }
}

TEST(ScriptKeysFile, AnUnknownKeyNameIsShownShortAndHarmless) {
  const ScratchDirectory scratch("keys");
  const fs::path keys = keysFile(scratch, "nan<\x1b]0;owned\x07" + std::string(500000, 'x') + ">");
  const Shell run = shell(scriptCommand(keys, ""));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "roulette-script: unknown key name: <\\x1b]0;owned\\x07xxxxxxxxxxxxxxxxxxxxx...>\n");
}

}  // namespace
