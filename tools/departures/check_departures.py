#!/usr/bin/env python3
"""Checks that HACKING.md's table of the game's own choices and the `Departure:` markers in src/
agree: every row's first named file holds a marker, and every file holds as many markers as rows
name it first. Prints what differs; exit status 1 when anything does.

Usage: check_departures.py SOURCE_DIR"""

import collections
import os
import re
import sys

MARKER = "Departure:"
TABLE_HEADING = "## This game's own choices and mended faults"


def table_rows(hacking):
    """The first file each row of the choices table names."""
    rows, in_table = [], False
    for line in hacking.splitlines():
        if line.startswith("## "):
            in_table = line.strip() == TABLE_HEADING
        elif in_table and line.startswith("| ") and not line.startswith("| what"):
            where = line.rstrip("|").rsplit("|", 1)[-1]
            first = re.search(r"`(src/[^`]+)`", where)
            rows.append(first.group(1) if first else "(no file in: %s)" % where.strip())
    return rows


def markers(source_dir):
    counts = collections.Counter()
    for root, _, files in os.walk(os.path.join(source_dir, "src")):
        for name in files:
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                found = f.read().count(MARKER)
            if found:
                counts[os.path.relpath(path, source_dir)] += found
    return counts


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source_dir = sys.argv[1]
    with open(os.path.join(source_dir, "HACKING.md"), encoding="utf-8") as f:
        wanted = collections.Counter(table_rows(f.read()))
    found = markers(source_dir)
    problems = ["%s: %d row(s) name it first, %d marker(s) in it" % (path, wanted[path], found[path])
                for path in sorted(set(wanted) | set(found)) if wanted[path] != found[path]]
    for problem in problems:
        print(problem)
    print("%d rows, %d markers" % (sum(wanted.values()), sum(found.values())))
    return 1 if problems or not wanted else 0


if __name__ == "__main__":
    sys.exit(main())
