#!/usr/bin/env python3
"""Plays one golden scenario through roulette-script and compares every output with the
scenario's expected files byte for byte; with --update it rewrites the expected files instead.

A scenario is a folder holding `keys` (a keys file as roulette-script reads it), `numbers` (the
winning numbers in order, separated by commas, blanks or line feeds; empty for none), `about` (one
line on what it covers) and `expected/`: `events`, `status` (the exit status), `screens/NNNN.txt`
and `png.sha256` (the SHA-256 of each NNNN.png, as sha256sum writes it).

Usage: run_scenario.py --dir PICTURE_DIR [--script COMMAND] [--work DIR] [--update] SCENARIO_DIR

COMMAND is the roulette-script to run, split like a shell line ("node build-web/roulette-script.js"
runs the browser build's script host); its options are appended. Exit status: 0 when every file
matches (or was written), 1 on a difference, 2 when the scenario or the command cannot be used."""

import argparse
import hashlib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

EXPECTED = "expected"
SHOWN_DIFFERENCES = 10  # files reported in full; the rest are only counted
RUN_TIMEOUT_S = 120


def read_numbers(path):
    """The numbers file as roulette-script's --numbers list, or None when it names none."""
    with open(path, encoding="ascii") as f:
        items = [item for item in re.split(r"[,\s]+", f.read()) if item]
    return ",".join(items) if items else None


def run_script(command, picture_dir, scenario, work):
    """Runs the game on the scenario's keys into `work`/raw; returns the exit status and stderr."""
    raw = os.path.join(work, "raw")
    os.makedirs(raw)
    args = command + [
        "--dir", os.path.abspath(picture_dir),
        "--keys", os.path.abspath(os.path.join(scenario, "keys")),
        "--screens", os.path.join(raw, "screens"),
        "--events", os.path.join(raw, "events"),
    ]
    numbers = read_numbers(os.path.join(scenario, "numbers"))
    if numbers is not None:
        args += ["--numbers", numbers]
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=RUN_TIMEOUT_S, check=False)
    return done.returncode, done.stderr.decode("utf-8", "replace")


def collect_outputs(work, status):
    """The run's outputs in the shape of `expected/`, as {relative path: bytes}."""
    raw = os.path.join(work, "raw")
    outputs = {"status": f"{status}\n".encode()}
    events = os.path.join(raw, "events")
    if os.path.exists(events):
        with open(events, "rb") as f:
            outputs["events"] = f.read()
    screens = os.path.join(raw, "screens")
    names = sorted(os.listdir(screens)) if os.path.isdir(screens) else []
    hashes = []
    for name in names:
        with open(os.path.join(screens, name), "rb") as f:
            data = f.read()
        if name.endswith(".txt"):
            outputs["screens/" + name] = data
        elif name.endswith(".png"):
            hashes.append(f"{hashlib.sha256(data).hexdigest()}  {name}\n")
    outputs["png.sha256"] = "".join(hashes).encode()
    return outputs


def read_tree(root):
    """Every file under `root` as {relative path with '/': bytes}."""
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root).replace(os.sep, "/")] = f.read()
    return files


def first_difference(expected, actual):
    """Where two different byte strings part: the line (from 1), the byte offset and both lines."""
    expected_lines = expected.splitlines(keepends=True)
    actual_lines = actual.splitlines(keepends=True)
    offset = 0
    for number in range(1, max(len(expected_lines), len(actual_lines)) + 1):
        want = expected_lines[number - 1] if number <= len(expected_lines) else None
        got = actual_lines[number - 1] if number <= len(actual_lines) else None
        if want != got:
            if want is not None and got is not None:
                offset += next((i for i, (a, b) in enumerate(zip(want, got)) if a != b),
                               min(len(want), len(got)))
            return number, offset, want, got
        offset += len(want)
    return None


def shown_line(line):
    return "<end of file>" if line is None else repr(line.decode("latin-1"))


def describe(path, expected, actual):
    number, offset, want, got = first_difference(expected, actual)
    return (f"{path}: first difference at line {number} (byte {offset})\n"
            f"  expected: {shown_line(want)}\n"
            f"  actual:   {shown_line(got)}")


def compare(expected, actual):
    """The differences between two trees as report paragraphs, in path order."""
    reports = []
    for path in sorted(set(expected) | set(actual)):
        if path not in actual:
            reports.append(f"{path}: expected, but the run did not produce it")
        elif path not in expected:
            reports.append(f"{path}: produced by the run, but not expected")
        elif expected[path] != actual[path]:
            reports.append(describe(path, expected[path], actual[path]))
    return reports


def update(expected_dir, expected, actual, name):
    """Writes the run's outputs as the expected files; prints each file that changed."""
    if expected == actual:
        print(f"{name}: no file changed")
    for path in sorted(set(expected) | set(actual)):
        target = os.path.join(expected_dir, *path.split("/"))
        if path not in actual:
            os.remove(target)
            print(f"{name}: removed {EXPECTED}/{path}")
        elif expected.get(path) != actual[path]:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(actual[path])
            print(f"{name}: {'changed' if path in expected else 'added'} {EXPECTED}/{path}")
    for folder, subfolders, files in os.walk(expected_dir, topdown=False):
        if not subfolders and not files and folder != expected_dir:
            os.rmdir(folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", help="the scenario's folder")
    parser.add_argument("--dir", required=True, help="where the picture files are")
    parser.add_argument("--script", default="build/roulette-script",
                        help="the roulette-script command, split like a shell line")
    parser.add_argument("--work", help="scratch directory for the run (emptied first)")
    parser.add_argument("--update", action="store_true", help="rewrite the expected files")
    options = parser.parse_args()

    scenario = os.path.abspath(options.scenario)
    name = os.path.basename(scenario.rstrip(os.sep))
    for needed in ("keys", "numbers"):
        if not os.path.isfile(os.path.join(scenario, needed)):
            print(f"{name}: no {needed} file in {scenario}", file=sys.stderr)
            return 2
    command = shlex.split(options.script)
    work = os.path.abspath(options.work) if options.work else tempfile.mkdtemp(
        prefix=f"scenario-{name}-")
    # Only a directory of an earlier run is emptied, never one that holds something else.
    if os.path.isdir(work) and os.listdir(work) and os.listdir(work) != ["raw"]:
        print(f"{name}: {work} holds other files than an earlier run's", file=sys.stderr)
        return 2
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    try:
        status, stderr_text = run_script(command, options.dir, scenario, work)
    except (OSError, subprocess.TimeoutExpired) as error:
        print(f"{name}: cannot run {options.script}: {error}", file=sys.stderr)
        return 2
    actual = collect_outputs(work, status)
    expected_dir = os.path.join(scenario, EXPECTED)
    expected = read_tree(expected_dir) if os.path.isdir(expected_dir) else {}

    if options.update:
        # A run that never got going (bad arguments, no picture files) rewrites nothing.
        if "events" not in actual:
            print(f"{name}: the run wrote no events (exit status {status}); nothing rewritten\n"
                  + stderr_text.rstrip(), file=sys.stderr)
            return 2
        update(expected_dir, expected, actual, name)
        if not options.work:
            shutil.rmtree(work)
        if status != 0:
            print(f"{name}: warning: the run ended with exit status {status}", file=sys.stderr)
        return 0

    if not expected:
        print(f"{name}: no expected files yet: run scripts/refresh-scenarios {name}")
        return 1
    reports = compare(expected, actual)
    if not reports:
        print(f"{name}: all {len(actual)} files match")
        if not options.work:
            shutil.rmtree(work)
        return 0
    print(f"{name}: {len(reports)} of {len(set(expected) | set(actual))} files differ "
          f"(the run's outputs are in {os.path.join(work, 'raw')}, exit status {status})")
    for report in reports[:SHOWN_DIFFERENCES]:
        print(report)
    if len(reports) > SHOWN_DIFFERENCES:
        print(f"... and {len(reports) - SHOWN_DIFFERENCES} more")
    if stderr_text:
        print("standard error of the run:\n" + stderr_text.rstrip())
    return 1


if __name__ == "__main__":
    sys.exit(main())
