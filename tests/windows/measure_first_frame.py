#!/usr/bin/env python3
"""Prints how long roulette.exe takes under wine, once wine is warm, from its start to its first
frame: the window showing the table (a capture that is no longer all one colour). The first run
warms wine and is not counted; the median of the rest is printed, with each run.

Usage: measure_first_frame.py BUILD_DIR [RUNS]"""

import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import window_game as window  # noqa: E402
from window_under_wine import WineOnDisplay, window_prefix  # noqa: E402

FRAME_TIMEOUT_S = 30
POLL_S = 0.01


def first_frame_s(build_dir, x):
    env = dict(os.environ, DISPLAY=x.name, SDL_AUDIODRIVER="dummy",
               QUORVA_WINE_PREFIX=window_prefix(build_dir))
    started = time.monotonic()
    game = subprocess.Popen([os.path.join(build_dir, "wine-run"),
                             os.path.join(build_dir, "roulette.exe")], env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        deadline = started + FRAME_TIMEOUT_S
        while time.monotonic() < deadline:
            found = window.xdotool(x, "search", "--name", "^%s$" % window.WINDOW_TITLE,
                                   check=False)
            if found:
                capture = x.display.capture(int(found.split()[0]))
                if len({capture.at(px, py) for px in range(0, capture.width, 7)
                        for py in range(0, capture.height, 7)}) > 1:
                    return time.monotonic() - started
            time.sleep(POLL_S)
        raise window.Failure("no frame within %d s" % FRAME_TIMEOUT_S)
    finally:
        game.kill()
        game.wait()


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    with window.VirtualX() as x, WineOnDisplay(build_dir, x):
        first_frame_s(build_dir, x)  # warms wine: its DLLs, the X driver, the fonts
        times = [first_frame_s(build_dir, x) for _ in range(runs)]
    print("roulette.exe under warm wine, start to first frame: median %.3f s (runs: %s)"
          % (statistics.median(times), ", ".join("%.3f" % t for t in times)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
