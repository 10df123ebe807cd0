#!/usr/bin/env python3
"""A TERM the terminal database does not know plays as an xterm-compatible terminal and says so
in one line after the game; kitty's TERM plays whether the database knows it or not."""

import subprocess
import sys

from terminal_check_run import Failure, answer_then_ctrl_c, e2e, joined_text, pane_game

NOTE = "played as an xterm-compatible terminal"


def known_to_the_database(term):
    return subprocess.run(["infocmp", term], capture_output=True).returncode == 0


def plays(build_dir, work_dir, server, script):
    # Ghostty's TERM is younger than Debian 12's database.
    for term in ("xterm-kitty", "xterm-ghostty"):
        with pane_game(server, build_dir, work_dir, term, 80, 25, env={"TERM": term}) as game:
            # Ctrl+C at the line entry is its break key: the game ends as at its end.
            answer_then_ctrl_c(game, [("", "(Y/N)"), ("nan", "Your Bet?")], term)
            noted = "%s: the terminal database does not know TERM=%s" % (NOTE, term) in (
                joined_text(game))
            if noted == known_to_the_database(term):
                raise Failure("%s: the line after the game %s" % (
                    term, "is missing" if not noted else "is there for a known terminal"))


if __name__ == "__main__":
    sys.exit(e2e.run((plays,), __doc__))
