#!/usr/bin/env python3
"""The scenario runner must fail, naming the file, for every kind of change to an expected file:
it runs a copy of one scenario in a scratch directory, first as it stands (it must pass), then
with one byte changed in each kind of expected file, and with a file missing or one too many.

Usage: runner_self_test.py --dir PICTURE_DIR --script COMMAND --work DIR SCENARIO_DIR"""

import argparse
import os
import shutil
import subprocess
import sys

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_scenario.py")


def flip_byte(path):
    """Changes the byte in the middle of the file to another printable one."""
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        middle = len(data) // 2
        data[middle] = ord("#") if data[middle] != ord("#") else ord("*")
        f.seek(0)
        f.write(data)


def remove(path):
    os.remove(path)


def add_copy(path):
    shutil.copyfile(path, os.path.join(os.path.dirname(path), "9999.txt"))


# (what is done, to which expected file, the text the report must hold)
CASES = [
    (flip_byte, "events", "events: first difference at line"),
    (flip_byte, "screens/0002.txt", "screens/0002.txt: first difference at line"),
    (flip_byte, "png.sha256", "png.sha256: first difference at line"),
    (flip_byte, "status", "status: first difference at line 1"),
    (remove, "screens/0003.txt", "screens/0003.txt: produced by the run, but not expected"),
    (add_copy, "screens/0001.txt", "screens/9999.txt: expected, but the run did not produce it"),
]


def run(options, scenario, work):
    done = subprocess.run([sys.executable, RUNNER, "--dir", options.dir, "--script",
                           options.script, "--work", work, scenario],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario")
    parser.add_argument("--dir", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()

    shutil.rmtree(options.work, ignore_errors=True)
    copy = os.path.join(options.work, "scenario")
    run_dir = os.path.join(options.work, "run")
    failures = []

    shutil.copytree(options.scenario, copy)
    status, report = run(options, copy, run_dir)
    if status != 0:
        failures.append(f"the unchanged copy does not pass (status {status}):\n{report}")

    for change, name, wanted in CASES:
        shutil.rmtree(copy)
        shutil.copytree(options.scenario, copy)
        change(os.path.join(copy, "expected", *name.split("/")))
        status, report = run(options, copy, run_dir)
        label = f"{change.__name__} {name}"
        if status != 1:
            failures.append(f"{label}: the runner ended with status {status}, not 1:\n{report}")
        elif wanted not in report:
            failures.append(f"{label}: the report lacks {wanted!r}:\n{report}")
        elif "first difference" in wanted and not ("expected:" in report and "actual:" in report):
            failures.append(f"{label}: the report does not show both sides:\n{report}")
        else:
            print(f"{label}: caught")

    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
