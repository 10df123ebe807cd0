#!/usr/bin/env python3
"""Forged terminal answers and huge terminal sizes, in a pseudo-terminal: a terminal that claims
sixel graphics and cells of 1000 x 1000 or 65535 x 65535 pixels, and terminals of 5000 x 2000,
40000 x 40000 and 65535 x 65535 cells. Each draws its picture, and SIGTERM then ends the game
within a second with the terminal back in its line mode. One named check (named_checks runs it).

Usage: huge_sizes.py BUILD_DIR [--check NAME] [--list]"""

import contextlib
import os
import signal
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checks"))

import named_checks  # noqa: E402
from named_checks import Failure  # noqa: E402
from pty_terminal import PtyGame  # noqa: E402

SIXEL_CLAIM = b"\x1b[?62;4c"
CASES = [  # name, columns, rows, window pixels, answers
    ("cells of 1000 x 1000 answered", 80, 25, None, SIXEL_CLAIM + b"\x1b[6;1000;1000t"),
    ("cells of 65535 x 65535 answered", 80, 25, None, SIXEL_CLAIM + b"\x1b[6;65535;65535t"),
    ("a window of 65535 x 65535 pixels", 80, 25, (65535, 65535), SIXEL_CLAIM),
    ("5000 x 2000 cells", 5000, 2000, None, None),
    ("40000 x 40000 cells", 40000, 40000, None, None),
    ("65535 x 65535 cells", 65535, 65535, None, SIXEL_CLAIM + b"\x1b[6;16;8t"),
]
# Well past the set-up sequences: the opening's picture has been drawn (at 80 x 25 the whole of
# it is about 12 kB, less when the terminal's answers come before the first frame).
DRAWN_BYTES = 10000
START_TIMEOUT_S = 20
END_S = 1.0


def check(build_dir, name, columns, rows, window_px, answers):
    game = PtyGame(build_dir, columns, rows, window_px=window_px, answers=answers)
    try:
        deadline = time.monotonic() + START_TIMEOUT_S
        while len(game.output()) < DRAWN_BYTES:
            if game.wait_exit(0) is not None:
                return "%s: the game ended by itself (status %d)" % (name, game.exit_status)
            if time.monotonic() > deadline:
                return "%s: only %d bytes in %d s" % (name, len(game.output()), START_TIMEOUT_S)
            time.sleep(0.05)
        os.kill(game.pid, signal.SIGTERM)
        sent = time.monotonic()
        status = game.wait_exit(5)
        took_s = time.monotonic() - sent
        if status is None or took_s > END_S:
            return "%s: SIGTERM took %.2f s to end the game" % (name, took_s)
        if status != 0:
            return "%s: exit status %d" % (name, status)
        if not game.canonical():
            return "%s: the terminal was left raw" % name
        print("     %s: ended %.0f ms after SIGTERM" % (name, took_s * 1000), flush=True)
        return None
    finally:
        game.stop()


def forged_answers_and_huge_sizes(build_dir):
    """Every case of CASES, each reported; the check fails when any does."""
    failures = [f for f in (check(build_dir, *case) for case in CASES) if f]
    if failures:
        raise Failure("; ".join(failures))


@contextlib.contextmanager
def in_a_pty(build_dir, work_dir):
    """For named_checks: each check is given the build folder alone (it makes its own pty)."""
    yield lambda run_check: run_check(os.path.abspath(build_dir))


if __name__ == "__main__":
    sys.exit(named_checks.main(__doc__, (forged_answers_and_huge_sizes,), in_a_pty,
                               "terminal-huge-sizes"))
