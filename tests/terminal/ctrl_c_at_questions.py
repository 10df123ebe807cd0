#!/usr/bin/env python3
"""Ctrl+C at a question ends the game as closing the window does: at "Instructions (Y/N)", at
"Play Again?" and at the too-small screen, with status 0 and the terminal given back (the modes
as before, the normal screen, the cursor). At a line entry it stays the break key (checked in
terminal_end_to_end.py)."""

import sys

from terminal_check_run import Failure, e2e, main, wait_for_words


def at_instructions(build_dir, work_dir, server, script):
    game = e2e.start(server, build_dir, work_dir, "ctrl-c-instructions", 80, 25)
    try:
        wait_for_words(game, "(Y/N)", "instructions question")
        game.keys("C-c")
        e2e.finish(game)
    finally:
        game.stop()


def at_play_again(build_dir, work_dir, server, script):
    game = e2e.start(server, build_dir, work_dir, "ctrl-c-play-again", 80, 25)
    try:
        # No instructions, the first colour scheme, no music; $10 on 17, no more bets.
        game.type("nan")
        wait_for_words(game, "Your Bet?", "first bet")
        game.type("10\n17\nn")
        wait_for_words(game, "Play Again?", "play again question", timeout_s=90)
        game.keys("C-c")
        e2e.finish(game)
    finally:
        game.stop()


def at_too_small(build_dir, work_dir, server, script):
    game = e2e.start(server, build_dir, work_dir, "ctrl-c-too-small", 70, 20)
    try:
        wait_for_words(game, "needs", "too-small line")
        game.keys("C-c")
        e2e.finish(game)
    finally:
        game.stop()


if __name__ == "__main__":
    sys.exit(main(at_instructions, at_play_again, at_too_small))
