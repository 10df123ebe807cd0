#!/usr/bin/env python3
"""roulette-script.exe under wine with what only Windows makes hard: a keys file on standard input
holding a Ctrl+Z byte (a key, not the end of the file), and a picture folder, a screens folder and
an events file named beyond ASCII. Each run must give what the same keys give from a plain file in
plain folders, byte for byte.

Usage: script_under_wine.py BUILD_DIR SCENARIO_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile

PICTURES = ("board.GRH", "wheel1.GRH", "wheel2.GRH")
RUN_TIMEOUT_S = 120
CTRL_Z = b"\x1a"
# Folder names in three scripts and a name with a blank, as a Windows user's may be.
PICTURE_FOLDER = "Bilder ÄÖÜ ☘ 轮盘"
SCREENS_FOLDER = "Schirm ß"
EVENTS_FILE = "événements.txt"


class Failure(Exception):
    pass


def run(build_dir, picture_dir, out_dir, keys_file, stdin_bytes=None):
    """Plays the keys into out_dir/screens and out_dir/EVENTS_FILE; returns every output."""
    screens = os.path.join(out_dir, SCREENS_FOLDER)
    events = os.path.join(out_dir, EVENTS_FILE)
    done = subprocess.run(
        [os.path.join(build_dir, "wine-run"), os.path.join(build_dir, "roulette-script.exe"),
         "--dir", picture_dir, "--keys", keys_file, "--screens", screens, "--events", events],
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


def compare(label, want, got):
    if want != got:
        differing = sorted(k for k in set(want) | set(got) if want.get(k) != got.get(k))
        raise Failure("%s: %d of %d outputs differ, first %s"
                      % (label, len(differing), len(want), differing[:3]))
    print("ok   %s (%d outputs)" % (label, len(got)), flush=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build_dir, scenario = (os.path.abspath(a) for a in sys.argv[1:])
    work = tempfile.mkdtemp(prefix="quorva-wine-script-")
    try:
        with open(os.path.join(scenario, "keys"), "rb") as f:
            # The opening's first question drops any key but Y and N: the Ctrl+Z changes nothing
            # in the game, and a reader that stopped at it would have no keys at all.
            keys = CTRL_Z + f.read()
        keys_file = os.path.join(work, "keys")
        with open(keys_file, "wb") as f:
            f.write(keys)
        plain = os.path.join(work, "plain")
        os.makedirs(plain)
        reference = run(build_dir, build_dir, plain, keys_file)
        if len(reference) < 2:
            raise Failure("the plain run wrote no screens")

        named = os.path.join(work, PICTURE_FOLDER)
        os.makedirs(named)
        for name in PICTURES:
            shutil.copy(os.path.join(build_dir, name), named)
        out = os.path.join(work, "out " + PICTURE_FOLDER)
        os.makedirs(out)
        compare("pictures, screens and events in folders named beyond ASCII", reference,
                run(build_dir, named, out, keys_file))

        piped = os.path.join(work, "piped")
        os.makedirs(piped)
        compare("keys with a Ctrl+Z byte on standard input", reference,
                run(build_dir, build_dir, piped, "-", stdin_bytes=keys))
    except Failure as e:
        print("FAIL %s" % e, flush=True)
        print("kept for inspection: " + work)
        return 1
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
