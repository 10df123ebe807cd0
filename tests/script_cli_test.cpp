// roulette-script's command line, exit statuses, snapshots and event log.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/script_run.h"

namespace {

namespace fs = std::filesystem;

// The key script stays empty, so a command line that the program accepts ends with status 3 when
// the keys run out, as the empty-keys test below shows. A status of 2 therefore comes from the
// arguments. `stderr_text` may be null when the status is enough.
int runWithArgs(const std::vector<std::string>& args, std::string* stderr_text = nullptr) {
  script::Options options;
  options.extra_args = args;
  const script::Run run = script::run(options);
  if (stderr_text) *stderr_text = run.stderr_text;
  return run.exit_status;
}

TEST(ScriptCli, BadArgumentsExitWithStatusTwoAndNameTheFault) {
  std::string err;
  EXPECT_EQ(runWithArgs({"--bogus"}, &err), 2);
  EXPECT_NE(err.find("--bogus"), std::string::npos);
  EXPECT_EQ(runWithArgs({"--numbers", "17,99"}, &err), 2);
  EXPECT_NE(err.find("'99'"), std::string::npos);
  // The option lacks its value here because script::run puts extra_args at the very end of the
  // command line.
  EXPECT_EQ(runWithArgs({"--screens"}, &err), 2);
}

struct Answer {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs a program of the build directory with no display, as a terminal would.
Answer ask(const std::string& program, const std::string& args) {
  // `args` reaches the shell unquoted, so it may hold several words. The 2>&1 sends standard error
  // into the same pipe that popen reads.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(QUORVA_BUILD_DIR) +
                              "/" + program + " " + args + " 2>&1";
  Answer answer;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  // The status is still -1 here, which no exit status equals, so the caller's checks fail.
  if (pipe == nullptr) return answer;
  char buffer[256];
  // Reads until fread returns 0, so the pipe is drained before pclose closes it; a program still
  // writing would otherwise lose its reader.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    answer.output.append(buffer, n);
  answer.status = WEXITSTATUS(::pclose(pipe));
  return answer;
}

TEST(ProgramCli, HelpAndVersionAnswerWithoutOpeningAnythingAndUnknownOptionsFail) {
  // A build may lack `roulette`, which is then skipped; `roulette-script` is asked in either case.
  const bool has_window = fs::exists(fs::path(QUORVA_BUILD_DIR) / "roulette");
  for (const std::string program : {"roulette-script", "roulette"}) {
    if (program == "roulette" && !has_window) continue;
    SCOPED_TRACE(program);
    const Answer help = ask(program, "--help");
    EXPECT_EQ(help.status, 0);
    // With a start position of 0, rfind can match at the beginning alone, so this checks the
    // prefix without searching the rest.
    EXPECT_EQ(help.output.rfind("usage: " + program + " ", 0), 0u) << help.output;
    const Answer version = ask(program, "--version");
    EXPECT_EQ(version.status, 0);
    // The whole text is compared, and it holds both streams, so one stray warning line fails the
    // test.
    EXPECT_EQ(version.output, program + " " + QUORVA_VERSION + "\n");
    const Answer unknown = ask(program, "--frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("unknown argument: --frobnicate"), std::string::npos)
        << unknown.output;
  }
}

TEST(ScriptCli, UnknownKeyNameExitsWithStatusTwo) {
  const script::Run run = script::run("nan<Hello>");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_NE(run.stderr_text.find("<Hello>"), std::string::npos);
}

TEST(ScriptCli, EmptyKeysEndTheScriptWithAFinalSnapshot) {
  const script::Run run = script::run("");
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_NE(run.stderr_text.find("script ended"), std::string::npos);
  ASSERT_EQ(run.screens.size(), 1u);  // only the final snapshot: no key was ever taken
  EXPECT_TRUE(fs::exists(run.screens_dir / "0001.png"));
  ASSERT_FALSE(run.events.empty());
  // Drops the first word of the last event: "12 exit 3" becomes "exit 3".
  EXPECT_EQ(run.events.back().substr(run.events.back().find(' ') + 1), "exit 3");
}

TEST(ScriptCli, EverySnapshotIsTakenJustBeforeItsKeyAndEveryKeyIsLogged) {
  // Keys that the opening ignores or answers; the script ends waiting for more.
  const script::Run run = script::run("x<Up> n");
  EXPECT_EQ(run.exit_status, 3);
  ASSERT_GE(run.events.size(), 4u);
  std::vector<std::string> keys;
  // The key's name starts 5 characters after the match, the length of " key ". In "12 key <Up>"
  // the match is at 2, and substr(7) gives "<Up>".
  for (const auto& e : run.events)
    if (e.find(" key ") != std::string::npos) keys.push_back(e.substr(e.find(" key ") + 5));
  ASSERT_GE(keys.size(), 4u);
  // A typed blank is logged by name as <Space>. The size check above keeps begin() + 4 inside the
  // vector.
  EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 4)),
            (std::vector<std::string>{"x", "<Up>", "<Space>", "n"}));
  // One snapshot per key taken, plus the final one.
  EXPECT_EQ(run.screens.size(), keys.size() + 1);
  for (const auto& screen : run.screens) {
    // The last of the 25 rows ends in a line feed too, and row 1 keeps its full width of 40
    // columns.
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
    EXPECT_EQ(script::row(screen, 1).size(), 40u);
  }
}

TEST(ScriptCli, KeysFromStandardInputAndPathsRelativeToTheCaller) {
  const ScratchDirectory scratch("cli");
  const fs::path& dir = scratch.path();
  // The outputs have relative names while --dir points elsewhere, so finding them in the scratch
  // directory shows that they follow the caller's directory. The shell reports the status of a
  // pipeline's last command, which is roulette-script and not printf.
  const std::string command = "cd " + dir.string() + " && printf 'nx' | " +
                              std::string(QUORVA_BUILD_DIR) + "/roulette-script --dir " +
                              QUORVA_BUILD_DIR +
                              " --keys - --events ev.txt --screens shots 2>/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 3);
  const std::string events = script::readFile(dir / "ev.txt");
  EXPECT_NE(events.find(" key n\n"), std::string::npos);
  EXPECT_NE(events.find(" key x\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "shots" / "0001.txt"));
}

TEST(ScriptCli, SameInputGivesTheSameOutput) {
  const script::Run first = script::run("nannn10\n17\nn");
  const script::Run second = script::run("nannn10\n17\nn");
  EXPECT_EQ(first.exit_status, second.exit_status);
  // Whole lines are compared, including the first word that the empty-keys test cuts off, so that
  // word must repeat from run to run as well.
  EXPECT_EQ(first.events, second.events);
  EXPECT_EQ(first.screens, second.screens);
}

}  // namespace
