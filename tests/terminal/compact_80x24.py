#!/usr/bin/env python3
"""The compact picture at 80 x 24, the size every terminal opens at: the Overview's round played
with the message box read back as the script host's at every question (two terminal cells a
character across), then the closing notice but for its blank last row, and the game's end.

Usage: compact_80x24.py BUILD_DIR [--check NAME] [--list]"""

import os
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import terminal_end_to_end as e2e  # noqa: E402
from picture_reading import compact_text  # noqa: E402
from tmux_pane import Failure  # noqa: E402


def drawn_number(game):
    """The number over the wheel once "Play Again?" is asked, so that the script pays the same."""
    deadline = time.monotonic() + e2e.SCREEN_TIMEOUT_S
    while time.monotonic() < deadline:
        grid = game.capture()
        if any("Play Again?" in line for line in compact_text(grid, 80, 24, 15, 23, 3, 17)):
            return "".join(c for c in compact_text(grid, 80, 24, 7, 7, 7, 12)[0] if c.isdigit())
        time.sleep(0.1)
    raise Failure("80 x 24: no winning number shown before Play Again?")


def compact_80_by_24(build_dir, work_dir, server, script):
    game = e2e.start(server, build_dir, work_dir, "compact-24", 80, 24)
    try:
        game.type(e2e.OPENING)
        keys = e2e.OPENING
        e2e.wait_for_box(game, script.last_screen(keys)[3], "80 x 24 first bet")
        numbers = None
        for typed, label in e2e.ROUND[:-1]:
            game.type(typed)
            keys += typed
            if label == "play again":
                numbers = drawn_number(game)
            e2e.wait_for_box(game, script.last_screen(keys, numbers)[3], "80 x 24 " + label)
        game.type(e2e.ROUND[-1][0])
        keys += e2e.ROUND[-1][0]
        notice = script.last_screen(keys, numbers)[3]
        if notice[24].strip():
            raise Failure("80 x 24: the notice's last row is not blank: %r" % notice[24])
        e2e.wait_for_text(game, notice[:24], 1, 24, 1, 80, "80 x 24 closing notice")
        game.type(" ")
        e2e.finish(game)
    finally:
        game.stop()


if __name__ == "__main__":
    sys.exit(e2e.run((compact_80_by_24,), __doc__))
