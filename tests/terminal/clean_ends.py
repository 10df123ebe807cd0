#!/usr/bin/env python3
"""The shell gets its terminal back clean: a game that cannot start (no picture files) leaves no
answer of the terminal in the shell's input, and a pane that grew during the game shows nothing
of the picture on the shell's screen after it."""

import os
import shlex
import signal
import sys
import time

from terminal_check_run import Failure, e2e, pane_game, wait_for_words
from tmux_pane import PaneGame

# Runs the game, then reads what is left in the terminal's input for half a second (as a shell
# would find it at its prompt, where Enter would run it), keeping the game's status.
LEFT_IN_INPUT = r"""
import os, select, sys, termios, tty
saved = termios.tcgetattr(0)
tty.setraw(0, termios.TCSANOW)  # not TCSAFLUSH: what is there is to be seen
left = b""
try:
    while select.select([0], [], [], 0.5)[0]:
        left += os.read(0, 4096)
finally:
    termios.tcsetattr(0, termios.TCSANOW, saved)
with open(sys.argv[1], "w") as f:
    f.write(repr(left))
"""
# Characters of the picture modes: blocks, half blocks, quadrants and sextants.
PICTURE_CHARACTERS = [chr(c) for c in range(0x2580, 0x25A0)] + [chr(c) for c in
                                                                 range(0x1FB00, 0x1FB3C)]


def no_answers_on_the_prompt(build_dir, work_dir, server, script):
    empty = os.path.join(work_dir, "no-pictures")
    os.makedirs(empty)
    left_file = os.path.join(work_dir, "left-in-input")
    reader = os.path.join(work_dir, "left_in_input.py")
    with open(reader, "w") as f:
        f.write(LEFT_IN_INPUT)
    runner = os.path.join(work_dir, "then-read-input.sh")
    with open(runner, "w") as f:
        f.write('#!/bin/sh\n"$@"\nstatus=$?\n%s %s %s\nexit $status\n'
                % (shlex.quote(sys.executable), shlex.quote(reader), shlex.quote(left_file)))
    os.chmod(runner, 0o755)
    command = " ".join([runner, os.path.join(build_dir, "roulette"), "--terminal"])
    game = PaneGame(server, work_dir, "fast-failure", command, 80, 25,
                    {"SDL_AUDIODRIVER": "dummy"}, empty)
    try:
        if game.wait_exit(10) != 1:
            raise Failure("missing pictures: exit status %d" % game.status())
        with open(left_file) as f:
            left = f.read()
        if left != "b''":
            raise Failure("missing pictures: the shell's input holds %s" % left)
        game.check_terminal_restored()
    finally:
        game.stop()


def no_picture_after_a_grown_pane(build_dir, work_dir, server, script):
    with pane_game(server, build_dir, work_dir, "grown", 80, 25) as game:
        wait_for_words(game, "(Y/N)", "instructions question")
        game.resize(200, 70)
        deadline = time.monotonic() + e2e.SCREEN_TIMEOUT_S
        while not any(len(line.rstrip()) > 80 for line in game.plain_lines()):
            if time.monotonic() > deadline:
                raise Failure("grown: the picture was never drawn at 200 x 70")
            time.sleep(0.05)
        e2e.ends_at_once(game, signal.SIGTERM)
        shown = [line for line in game.plain_lines()
                 if any(c in line for c in PICTURE_CHARACTERS) or "Welcome" in line]
        if shown:
            raise Failure("grown: the shell's screen shows the picture:\n%s" % "\n".join(shown))


if __name__ == "__main__":
    sys.exit(e2e.run((no_answers_on_the_prompt, no_picture_after_a_grown_pane), __doc__))
