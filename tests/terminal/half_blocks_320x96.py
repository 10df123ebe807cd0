#!/usr/bin/env python3
"""Half blocks in 320 x 96, a pane one text row short of the whole screen: the table's empty
bottom row is left out and every other pixel is the script host's, at every question of the
Overview's round, and the closing notice reads whole but for its blank last row.

Usage: half_blocks_320x96.py BUILD_DIR [--check NAME] [--list]"""

import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import terminal_end_to_end as e2e  # noqa: E402
from screen_match import Rect  # noqa: E402

ROWS = 96
LEFT_OUT_ROW = Rect(0, 192, 319, 199)  # text row 25, below the table's frame


def decode(grid):
    # The left-out row's pixels are not compared: the last row stands in for them.
    return e2e.half_block_pixels(grid + [grid[-1]] * (e2e.HEIGHT // 2 - ROWS))


def half_blocks_one_row_short(build_dir, work_dir, server, script):
    e2e.play_in_picture_mode(build_dir, work_dir, server, script, "half-blocks-96", 320, ROWS,
                             decode, 1.0, ignore_all=[LEFT_OUT_ROW], shown_rows=24)


if __name__ == "__main__":
    sys.exit(e2e.run((half_blocks_one_row_short,), __doc__))
