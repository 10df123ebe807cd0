// Ending the child process that shows the error box (X: SDL forks a helper to show it).
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/sdl/error_box.h"

namespace {

// The parent of process `pid`, from the fourth field of its stat line (after the parenthesised
// name, which may hold spaces); -1 when it cannot be read.
pid_t parentOf(const std::filesystem::path& process) {
  std::ifstream stat(process / "stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  const std::size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return -1;
  std::istringstream fields(line.substr(name_end + 1));
  std::string state;
  pid_t parent = -1;
  fields >> state >> parent;
  return fields ? parent : -1;
}

}  // namespace

void closeErrorBox() {
  // The game starts no other processes, so each child is the box. It was forked with the stop
  // signals blocked, as every thread of the game has them, so only SIGKILL reaches it.
  const pid_t self = getpid();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (parentOf(entry.path()) == self) kill(static_cast<pid_t>(std::stol(name)), SIGKILL);
  }
}
