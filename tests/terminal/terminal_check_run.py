"""What the terminal's single checks share: a tmux server and the script reference for one check
run as a ctest of its own, the pane's plain text waited on, and a game ended by Ctrl+C."""

import contextlib
import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "window"))

import terminal_end_to_end as e2e  # noqa: E402  (start, finish, the pane's readers)
import window_end_to_end  # noqa: E402  (the script reference and the runner)
from tmux_pane import Failure, TmuxServer  # noqa: E402

WAIT_S = 40


def wait_for_words(game, words, label, timeout_s=WAIT_S):
    """Waits until a line of the pane holds `words`; returns the pane's lines."""
    deadline = time.monotonic() + timeout_s
    lines = []
    while time.monotonic() < deadline:
        if game.status() is not None:
            raise Failure("%s: the game ended early (status %d)" % (label, game.status()))
        lines = game.plain_lines()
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


def main(*checks):
    """Runs `checks` (each taking build_dir, work_dir, server, script) as one ctest."""
    if len(sys.argv) != 2:
        print("usage: %s BUILD_DIR" % os.path.basename(sys.argv[0]), file=sys.stderr)
        return 2
    build_dir = os.path.abspath(sys.argv[1])
    work_dir = tempfile.mkdtemp(prefix="quorva-terminal-")
    with TmuxServer(work_dir) as server:
        script = window_end_to_end.ScriptReference(build_dir, work_dir, Failure)
        return window_end_to_end.run_checks(
            checks, work_dir, lambda check: check(build_dir, work_dir, server, script), Failure)
