"""What the terminal's single checks share: the pane's text waited on (as the terminal shows it,
or the compact picture's text cells), a game in a pane of its own, and a game ended by
Ctrl+C."""

import contextlib
import os
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "window"))

import terminal_end_to_end as e2e  # noqa: E402  (start, finish, the runner, the pane's readers)
from picture_reading import compact_text  # noqa: E402
from tmux_pane import Failure  # noqa: E402

WAIT_S = 40


def shown_lines(game):
    """The pane's lines, and where it is large enough the compact picture's text rows."""
    lines = game.plain_lines()
    if game.columns >= 80 and game.rows >= 24:
        rows = min(game.rows, 25)
        lines += compact_text(game.capture(), game.columns, game.rows, 1, rows, 1, 40)
    return lines


def wait_for_words(game, words, label, timeout_s=WAIT_S):
    """Waits until a line of the pane holds `words`; returns the pane's lines."""
    deadline = time.monotonic() + timeout_s
    lines = []
    while time.monotonic() < deadline:
        if game.status() is not None:
            raise Failure("%s: the game ended early (status %d)" % (label, game.status()))
        lines = shown_lines(game)
        if any(words in line for line in lines):
            return lines
        time.sleep(0.05)
    raise Failure("%s: the pane never showed %r:\n%s" % (label, words, "\n".join(lines)))


@contextlib.contextmanager
def pane_game(server, build_dir, work_dir, name, columns, rows, **options):
    """The game started in a pane (as terminal_end_to_end.start), its session gone at the end."""
    game = e2e.start(server, build_dir, work_dir, name, columns, rows, **options)
    try:
        yield game
    finally:
        game.stop()


def answer_then_ctrl_c(game, steps, label):
    """Types each step's keys and waits for its words, then ends the game with Ctrl+C: status 0
    and the terminal given back."""
    for typed, words in steps:
        game.type(typed)
        wait_for_words(game, words, "%s: %s" % (label, words), timeout_s=90)
    game.keys("C-c")
    e2e.finish(game)


def joined_text(game):
    """The pane's text with the lines the terminal wrapped joined again."""
    return game.server.run("capture-pane", "-p", "-J", "-t", game.name)
