#!/usr/bin/env python3
"""Every signal whose default would end the process ends the game at a question within a
second, with status 0, and gives the terminal back; so does one sent at any moment of the
start-up (there the status may be the signal's, but the terminal is never left raw)."""

import os
import signal
import sys
import time

from terminal_check_run import e2e, pane_game, wait_for_words

ENDING = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1,
          signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE)
# Aimed at the moments of the start-up: before the terminal is set up, while it is, and while
# the pictures load and the sound opens.
START_UP_DELAYS_S = (0.0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1)


def at_a_question(build_dir, work_dir, server, script):
    for number in ENDING:
        name = signal.Signals(number).name
        with pane_game(server, build_dir, work_dir, name.lower(), 80, 25) as game:
            wait_for_words(game, "(Y/N)", name + ": instructions question")
            e2e.ends_at_once(game, number)


def during_start_up(build_dir, work_dir, server, script):
    for delay_s in START_UP_DELAYS_S:
        # tmux's session names take no dots.
        name = "start-up-%dms" % (delay_s * 1000)
        with pane_game(server, build_dir, work_dir, name, 80, 25) as game:
            pid = game.pid()
            time.sleep(delay_s)  # aims the signal at a moment, it waits for nothing
            os.kill(pid, signal.SIGINT)
            game.wait_exit(5)
            game.check_terminal_restored()


if __name__ == "__main__":
    sys.exit(e2e.run((at_a_question, during_start_up), __doc__))
