#!/usr/bin/env python3
"""Ctrl+C at a question ends the game as closing the window does: at "Instructions (Y/N)", at
"Play Again?" and at the too-small screen, with status 0 and the terminal given back (the modes
as before, the normal screen, the cursor). At a line entry it stays the break key (checked in
terminal_end_to_end.py)."""

import sys

from terminal_check_run import answer_then_ctrl_c, e2e, pane_game

# No instructions, the first colour scheme, no music; $10 on 17, no more bets.
TO_PLAY_AGAIN = [("", "(Y/N)"), ("nan", "Your Bet?"), ("10\n17\nn", "Play Again?")]
CASES = [("ctrl-c-instructions", 80, 25, [("", "(Y/N)")]),
         ("ctrl-c-play-again", 80, 25, TO_PLAY_AGAIN),
         ("ctrl-c-too-small", 70, 20, [("", "needs")])]


def at_questions(build_dir, work_dir, server, script):
    for name, columns, rows, steps in CASES:
        with pane_game(server, build_dir, work_dir, name, columns, rows) as game:
            answer_then_ctrl_c(game, steps, name)


if __name__ == "__main__":
    sys.exit(e2e.run((at_questions,), __doc__))
