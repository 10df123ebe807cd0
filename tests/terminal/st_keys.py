#!/usr/bin/env python3
"""In st (TERM=st-256color) the keypad transmits while the game plays and not after it, and st's
own strings of Delete, Insert and Ctrl+End (ESC [ P, ESC [ 4 h, ESC [ J, which it sends outside
that mode) edit the line entry as those keys do in the script host."""

import sys

from terminal_check_run import Failure, answer_then_ctrl_c, e2e, pane_game

# st's bytes for the keys outside keypad transmit mode, as hex for tmux's send-keys -H.
ST_BYTES = {"<Del>": ["1b", "5b", "50"], "<Ins>": ["1b", "5b", "34", "68"],
            "<Ctrl-End>": ["1b", "5b", "4a"]}
TMUX_NAMES = {"<Home>": "Home", "<End>": "End", "<Left>": "Left"}
# Typed text, or a key: Delete at the start, Insert to overwrite, Ctrl+End to erase the rest.
STEPS = ["512", "<Home>", "<Del>", "<End>", "<Left>", "<Ins>", "0", "<Home>", "<Ctrl-End>", "7"]


def keypad_flags(game):
    return game.server.run("display-message", "-p", "-t", game.name,
                           "#{keypad_cursor_flag} #{keypad_flag}").split()


def editing_keys(build_dir, work_dir, server, script):
    with pane_game(server, build_dir, work_dir, "st", 80, 25, env={"TERM": "st-256color"}) as game:
        game.type(e2e.OPENING)
        keys = e2e.OPENING
        e2e.wait_for_box(game, script.last_screen(keys)[3], "st: first bet")
        if keypad_flags(game) != ["1", "1"]:
            raise Failure("st: the keypad does not transmit while playing: %s" % keypad_flags(game))
        for step in STEPS:
            if step in ST_BYTES:
                server.run("send-keys", "-t", game.name, "-H", *ST_BYTES[step])
            elif step in TMUX_NAMES:
                game.keys(TMUX_NAMES[step])
            else:
                game.type(step)
            keys += step
            e2e.wait_for_box(game, script.last_screen(keys)[3], "st: after %s" % step)
        answer_then_ctrl_c(game, [], "st")  # the line entry's break key: the game ends
        if keypad_flags(game) != ["0", "0"]:
            raise Failure("st: the keypad still transmits after the game: %s" % keypad_flags(game))


if __name__ == "__main__":
    sys.exit(e2e.run((editing_keys,), __doc__))
