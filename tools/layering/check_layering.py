#!/usr/bin/env python3
"""Checks what each layer may include.

- The game code (src/{game,table,betting}): its own folders, the platform facades, and the C++
  standard library without threads, clocks, console or file streams.
- The facades (src/platform/*) and the host contract (src/platform/host/): each other and the
  standard library only.
- The host kit (src/platform/kit/): the facades, the contract, the game as a whole (game.h, to
  put it together) and the kit itself, no host; its
  portable part (every folder but the system ones, posix/ and windows/) no system header either,
  so that every build takes it as it is.
- The hosts (src/platform/{sdl,terminal,web,headless}): no other host, except the declared uses
  in HOST_USES (the window program falls back to the terminal host).

Tests beside the code may reach the hosts that run them, but a portable kit test is built
everywhere too, so it keeps to the system-header rule.

Usage: check_layering.py SOURCE_DIR       checks SOURCE_DIR/src
       check_layering.py --self-test SOURCE_DIR
                                          plants each kind of breach in a copy of the sources
                                          and checks that every one is caught, and nothing else
Exit status 0 when the rules hold, 1 with one line per breach otherwise.
"""
import pathlib
import re
import shutil
import sys
import tempfile

GAME_FOLDERS = ("game", "table", "betting")
# The game's own folders, and the facade headers that sit directly in platform/.
ALLOWED_QUOTED = re.compile(r"^(game|table|betting)/[A-Za-z0-9_/]+\.h$|^platform/[A-Za-z0-9_]+\.h$")
# Standard headers only: no slash, no extension (that keeps out system and library headers).
STANDARD_HEADER = re.compile(r"^[a-z_0-9]+$")
FORBIDDEN_HEADERS = {"thread", "chrono", "iostream", "fstream", "future", "condition_variable"}
FORBIDDEN_NAMES = re.compile(
    r"\bstd::(thread|jthread|chrono|cout|cerr|clog|cin|ifstream|ofstream|fstream)\b")
# The picture files are read from the current directory at start-up by the table itself.
FILE_READING_EXCEPTIONS = {"table/picture_files.cpp": {"fstream", "ifstream"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def strip_comments(line):
    return re.sub(r"//.*", "", line)


def breaches_in(path, relative):
    found = []
    allowed_file_io = FILE_READING_EXCEPTIONS.get(relative, set())
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"src/{relative}:{number}"
        match = INCLUDE.match(line)
        if match:
            kind, header = match.groups()
            if kind == '"' and not ALLOWED_QUOTED.match(header):
                found.append(f"{where}: includes \"{header}\", outside the game and the facades")
            elif kind == "<":
                if not STANDARD_HEADER.match(header):
                    found.append(f"{where}: includes <{header}>, not a standard header")
                elif header in FORBIDDEN_HEADERS and header not in allowed_file_io:
                    found.append(f"{where}: includes <{header}>, a host's business")
            continue
        for name in FORBIDDEN_NAMES.findall(strip_comments(line)):
            if name not in allowed_file_io:
                found.append(f"{where}: uses std::{name}, a host's business")
    return found


HOSTS = ("sdl", "terminal", "web", "headless")
# The declared uses of a host by another: the window program plays in the terminal when there is
# no display, and its command line names the terminal's picture modes.
HOST_USES = {"platform/sdl/main.cpp": {"platform/terminal/terminal_game.h"},
             "platform/sdl/roulette_options.h": {"platform/terminal/picture_mode.h"}}
# The kit's folders for one kind of system; every other kit folder is portable.
SYSTEM_KIT_FOLDERS = ("posix", "windows")
FACADE_OR_CONTRACT = re.compile(r"^platform/(host/)?[A-Za-z0-9_]+\.h$")
# The kit may name the game as a whole, to put it together on a host.
KIT_ALLOWED_QUOTED = re.compile(
    r"^game/game\.h$|^platform/[A-Za-z0-9_]+\.h$|^platform/(host|kit)/[A-Za-z0-9_/]+\.h$|^quorva_version\.h$|^support/[A-Za-z0-9_/]+\.h$")
SYSTEM_HEADERS = re.compile(
    r"^(unistd|signal|pthread|fcntl|dlfcn|termios|poll|windows)\.h$|^sys/")


def quoted_and_angled(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def facade_breaches(path, relative):
    found = []
    for number, kind, header in quoted_and_angled(path):
        where = f"src/{relative}:{number}"
        if kind == '"' and not FACADE_OR_CONTRACT.match(header):
            found.append(f"{where}: includes \"{header}\", below the facades")
        elif kind == "<" and not STANDARD_HEADER.match(header):
            found.append(f"{where}: includes <{header}>, not a standard header")
    return found


def kit_breaches(path, relative, portable, is_test):
    found = []
    for number, kind, header in quoted_and_angled(path):
        where = f"src/{relative}:{number}"
        if kind == '"' and not is_test and not KIT_ALLOWED_QUOTED.match(header):
            found.append(f"{where}: includes \"{header}\", a host, from the kit")
        elif kind == "<" and portable and SYSTEM_HEADERS.match(header):
            found.append(f"{where}: includes <{header}>, a system header in the portable kit")
    return found


def host_breaches(path, relative, host):
    found = []
    declared = HOST_USES.get(relative, set())
    for number, kind, header in quoted_and_angled(path):
        other = re.match(r"^platform/([a-z_]+)/", header)
        if kind != '"' or not other or other.group(1) not in HOSTS or other.group(1) == host:
            continue
        if header not in declared:
            found.append(f"src/{relative}:{number}: includes \"{header}\", another host's")
    return found


def sources(folder):
    return [p for p in sorted(folder.rglob("*")) if p.suffix in (".h", ".cpp")]


def check(source_dir):
    src = pathlib.Path(source_dir) / "src"
    found = []
    for folder in GAME_FOLDERS:
        for path in sources(src / folder):
            # Tests beside the code may reach the hosts that run them.
            if path.name.endswith("_test.cpp"):
                continue
            found += breaches_in(path, path.relative_to(src).as_posix())
    platform = src / "platform"
    for path in sorted(platform.glob("*")) + sources(platform / "host"):
        if path.suffix in (".h", ".cpp") and not path.name.endswith("_test.cpp"):
            found += facade_breaches(path, path.relative_to(src).as_posix())
    for path in sources(platform / "kit"):
        relative = path.relative_to(src).as_posix()
        portable = path.relative_to(platform / "kit").parts[0] not in SYSTEM_KIT_FOLDERS
        found += kit_breaches(path, relative, portable, path.name.endswith("_test.cpp"))
    for host in HOSTS:
        for path in sources(platform / host):
            if not path.name.endswith("_test.cpp"):
                found += host_breaches(path, path.relative_to(src).as_posix(), host)
    return found


PLANTED = [
    ("game/round_cycle.cpp", '#include "platform/kit/timeline/pause_timing.h"', "outside the game"),
    ("table/wheel_spin.cpp", '#include "platform/sdl/window_host.h"', "outside the game"),
    ("betting/settlement.cpp", "#include <thread>", "<thread>"),
    ("game/game_end.cpp", "#include <SDL2/SDL.h>", "not a standard header"),
    ("betting/bet_entry.cpp", "static void log() { std::cerr << 1; }", "std::cerr"),
    ("table/table_drawing.cpp", "#include <fstream>", "<fstream>"),
    ("platform/system_services.cpp", '#include "platform/kit/timeline/frame_pacer.h"',
     "below the facades"),
    ("platform/host/host_contract.h", "#include <SDL2/SDL.h>", "not a standard header"),
    ("platform/kit/sound/synth_speaker.cpp", '#include "platform/sdl/sdl_audio.h"',
     "a host, from the kit"),
    ("platform/web/web_host.cpp", '#include "platform/headless/script_host.h"', "another host's"),
    ("platform/kit/timeline/frame_pacer.cpp", "#include <unistd.h>", "system header"),
    ("platform/kit/sound/wav_file_test.cpp", "#include <sys/stat.h>", "system header"),
]


def self_test(source_dir):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch)
        shutil.copytree(pathlib.Path(source_dir) / "src", copy / "src")
        if check(copy):
            failures.append("the unplanted copy of the sources already breaks a rule")
        for relative, line, expected in PLANTED:
            target = copy / "src" / relative
            original = target.read_text(encoding="utf-8")
            target.write_text(original + "\n" + line + "\n", encoding="utf-8")
            found = check(copy)
            target.write_text(original, encoding="utf-8")
            if len(found) != 1 or expected not in found[0] or relative not in found[0]:
                failures.append(f"planted {line!r} in {relative}: checker said {found}")
    return failures


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-test":
        failures = self_test(argv[2])
        for failure in failures:
            print(failure)
        print(f"{len(PLANTED) - len(failures)} passed, {len(failures)} failed")
        return 1 if failures else 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = check(argv[1])
    for breach in found:
        print(breach)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
