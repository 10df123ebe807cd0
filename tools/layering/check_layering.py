#!/usr/bin/env python3
"""Checks what the game code may include: its own folders, the platform facades, and the
C++ standard library without threads, clocks, console or file streams.

Usage: check_layering.py SOURCE_DIR       checks SOURCE_DIR/src/{game,table,betting}
       check_layering.py --self-test SOURCE_DIR
                                          plants each kind of breach in a copy of the game code
                                          and checks that every one is caught, and nothing else
Exit status 0 when the rule holds, 1 with one line per breach otherwise.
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


def check(source_dir):
    src = pathlib.Path(source_dir) / "src"
    found = []
    for folder in GAME_FOLDERS:
        for path in sorted((src / folder).rglob("*")):
            # Tests beside the code may reach the hosts that run them.
            if path.suffix not in (".h", ".cpp") or path.name.endswith("_test.cpp"):
                continue
            found += breaches_in(path, path.relative_to(src).as_posix())
    return found


PLANTED = [
    ("game/round_cycle.cpp", '#include "platform/kit/pause_timing.h"', "outside the game"),
    ("table/wheel_spin.cpp", '#include "platform/sdl/window_host.h"', "outside the game"),
    ("betting/settlement.cpp", "#include <thread>", "<thread>"),
    ("game/game_end.cpp", "#include <SDL2/SDL.h>", "not a standard header"),
    ("betting/bet_entry.cpp", "static void log() { std::cerr << 1; }", "std::cerr"),
    ("table/table_drawing.cpp", "#include <fstream>", "<fstream>"),
]


def self_test(source_dir):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch)
        for folder in GAME_FOLDERS:
            shutil.copytree(pathlib.Path(source_dir) / "src" / folder, copy / "src" / folder)
        if check(copy):
            failures.append("the unplanted copy of the game code already breaks the rule")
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
