// Reading the keys file of roulette-script: bounded in size and in the wait for a writer, so that
// no odd file (a folder, /dev/zero, a pipe nobody writes to) can hold or swamp the run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// More keys than a player could type in days; the limit keeps the memory of a run bounded.
inline constexpr std::size_t kKeysFileLimitBytes = std::size_t{1} << 20;
// How long a pipe given as the keys file may bring neither a key nor its end: a pipe that nobody
// opened for writing looks just like that.
inline constexpr int kKeysPipeWaitMilliseconds = 1000;
// The bytes each read takes; a file over the limit is read at most one block past it.
inline constexpr std::size_t kKeysReadBlockBytes = 64 * 1024;

// The whole text of the keys file `path` ("-" for standard input); nothing, with `error` saying
// why and naming the file, when it cannot be read, is a folder, is longer than the limit or is a
// pipe with no writer within the wait.
std::optional<std::string> readKeysFile(const std::string& path, std::string& error);

// The system's part (keys_file_posix.cpp, windows/keys_file.cpp): the bytes of the file at `path`,
// or of standard input when `standard_input`, stopping once past the limit; nothing, with `why`
// set, when they cannot be read.
std::optional<std::string> readKeysBytes(const std::string& path, bool standard_input,
                                         std::string& why);
