#!/usr/bin/env python3
"""roulette-script.exe under wine with what only Windows makes hard: a keys file on standard input
holding a Ctrl+Z byte (a key, not the end of the file), and a picture folder, a screens folder and
an events file named beyond ASCII. Each run must give what the same keys give from a plain file in
plain folders, byte for byte. Each check is a ctest of its own (named_checks runs them).

Usage: script_under_wine.py BUILD_DIR [--check NAME] [--list]"""

import contextlib
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checks"))

import named_checks  # noqa: E402
from named_checks import Failure  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# A short game to its closing notice, with an Up key among its keys.
SCENARIO = os.path.join(HERE, "..", "scenarios", "quit_with_no_stake")
PICTURES = ("board.GRH", "wheel1.GRH", "wheel2.GRH")
RUN_TIMEOUT_S = 120
CTRL_Z = b"\x1a"
# Folder names in three scripts and a name with a blank, as a Windows user's may be.
PICTURE_FOLDER = "Bilder ÄÖÜ ☘ 轮盘"
SCREENS_FOLDER = "Schirm ß"
EVENTS_FILE = "événements.txt"


class Script:
    """roulette-script.exe of a build, and what the scenario's keys give in plain folders."""

    def __init__(self, build_dir, work_dir, keys):
        self.build_dir = build_dir
        self.work_dir = work_dir
        self.keys = keys
        self.keys_file = os.path.join(work_dir, "keys")
        with open(self.keys_file, "wb") as f:
            f.write(keys)
        self.reference = self.run(build_dir, "plain", self.keys_file)
        if len(self.reference) < 2:
            raise Failure("the plain run wrote no screens")

    def run(self, picture_dir, out_name, keys_file, stdin_bytes=None):
        """Plays the keys into WORK/out_name; returns every output by its name there."""
        out_dir = os.path.join(self.work_dir, out_name)
        os.makedirs(out_dir)
        screens = os.path.join(out_dir, SCREENS_FOLDER)
        events = os.path.join(out_dir, EVENTS_FILE)
        done = subprocess.run(
            [os.path.join(self.build_dir, "wine-run"),
             os.path.join(self.build_dir, "roulette-script.exe"), "--dir", picture_dir, "--keys",
             keys_file, "--screens", screens, "--events", events],
            input=stdin_bytes, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            timeout=RUN_TIMEOUT_S, check=False)
        if done.returncode != 0:
            raise Failure("status %d: %s" % (done.returncode, done.stderr.decode(errors="replace")))
        outputs = {}
        for name in sorted(os.listdir(screens)):
            with open(os.path.join(screens, name), "rb") as f:
                outputs["screens/" + name] = f.read()
        with open(events, "rb") as f:
            outputs["events"] = f.read()
        return outputs

    def compare(self, outputs):
        if outputs != self.reference:
            differing = sorted(k for k in set(outputs) | set(self.reference)
                               if outputs.get(k) != self.reference.get(k))
            raise Failure("%d of %d outputs differ, first %s"
                          % (len(differing), len(self.reference), differing[:3]))


def names_beyond_ascii(script):
    """Pictures, screens and events in folders named beyond ASCII."""
    named = os.path.join(script.work_dir, PICTURE_FOLDER)
    os.makedirs(named)
    for name in PICTURES:
        shutil.copy(os.path.join(script.build_dir, name), named)
    script.compare(script.run(named, "out " + PICTURE_FOLDER, script.keys_file))


def keys_on_standard_input(script):
    """The keys, a Ctrl+Z byte among them, read from standard input (`--keys -`)."""
    script.compare(script.run(script.build_dir, "piped", "-", stdin_bytes=script.keys))


CHECKS = (names_beyond_ascii, keys_on_standard_input)


@contextlib.contextmanager
def script_checks(build_dir, work_dir):
    """For named_checks: the scenario's keys after a Ctrl+Z, played once in plain folders, then
    each check called with them."""
    with open(os.path.join(SCENARIO, "keys"), "rb") as f:
        # The opening's first question drops any key but Y and N: the Ctrl+Z changes nothing in
        # the game, and a reader that stopped at it would have no keys at all.
        keys = CTRL_Z + f.read()
    script = Script(os.path.abspath(build_dir), work_dir, keys)
    yield lambda check: check(script)


if __name__ == "__main__":
    sys.exit(named_checks.main(__doc__, CHECKS, script_checks, "wine-script"))
