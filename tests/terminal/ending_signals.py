#!/usr/bin/env python3
"""Every signal whose default would end the process ends the game at a question within a
second, with status 0, and gives the terminal back; so does one sent at any moment of the
start-up (there the status may be the signal's, but the terminal is never left raw)."""

import os
import signal
import sys
import time

from terminal_check_run import Failure, e2e, main, wait_for_words

ENDING = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1,
          signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE)
# Aimed at the moments of the start-up: before the terminal is set up, while it is, and while
# the pictures load and the sound opens.
START_UP_DELAYS_S = (0.0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1)


def at_a_question(build_dir, work_dir, server, script):
    for number in ENDING:
        name = signal.Signals(number).name
        game = e2e.start(server, build_dir, work_dir, name.lower(), 80, 25)
        try:
            wait_for_words(game, "(Y/N)", name + ": instructions question")
            os.kill(game.pid(), number)
            sent_at = time.monotonic()
            status = game.wait_exit(5)
            took_s = time.monotonic() - sent_at
            if took_s > 1.0:
                raise Failure("%s: the game took %.2f s to end" % (name, took_s))
            if status != 0:
                raise Failure("%s: exit status %d" % (name, status))
            game.check_terminal_restored()
        finally:
            game.stop()


def during_start_up(build_dir, work_dir, server, script):
    for delay_s in START_UP_DELAYS_S:
        # tmux's session names take no dots.
        game = e2e.start(server, build_dir, work_dir, "start-up-%dms" % (delay_s * 1000), 80, 25)
        try:
            pid = game.pid()
            time.sleep(delay_s)  # aims the signal at a moment, it waits for nothing
            os.kill(pid, signal.SIGINT)
            game.wait_exit(5)
            game.check_terminal_restored()
        finally:
            game.stop()


if __name__ == "__main__":
    sys.exit(main(at_a_question, during_start_up))
