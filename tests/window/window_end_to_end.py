#!/usr/bin/env python3
"""The game in its window under a virtual X server, driven with real X key events: the window must
show what the script host shows for the same keys (the wheel box aside, where the clock-seeded
draws differ), play the tunes the script lists for them, and end with status 0 when quit or
closed. Each check is a ctest of its own (named_checks runs them).

Usage: window_end_to_end.py BUILD_DIR [--check NAME] [--list]"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import screen_match  # noqa: E402
from window_game import (ANY_KEY_ROW, SETTLEMENT_FIGURES, WHEEL_BOX, Failure, Game,  # noqa: E402
                         hear_tones, named_checks, place_window, show_screen, window_checks,
                         xdotool)
from screen_match import cells  # noqa: E402

# The checks start `Game` by this module's name for it, so that a port's script can run them with
# a subclass of its own in its place (the Windows game under wine: tests/windows/).

PROMPT_ROW = cells(23, 23, 3, 34)  # "    Hit The Ever Popular Any Key"
BLINKING_NOTICE_ROWS = cells(16, 19, 1, 80)
# No instructions, 73 steps through the colour schemes and accept, music on.
OPENING = "n" + "n" * 73 + "am"
# $10 on 17, then no more bets: the wheel turns.
ROUND = "10\n17\n"
# How long a blinking thing is watched for both of its states: a little over two blinks.
BLINK_WATCH_S = 1.6
# The spin tune sounds after the opening and again in the round, before the settlement's tune
# (which follows the number the window draws).
SPIN_TUNES = 2


def watch_states(game, width, height, state_of, watch_s=BLINK_WATCH_S):
    """The states `state_of(shown)` gives the window's screen over `watch_s` (it raises Failure
    for a screen that is in none), stopping early once two have been seen."""
    states = set()
    end = time.monotonic() + watch_s
    while time.monotonic() < end and len(states) < 2:
        states.add(state_of(screen_match.sample(game.x.display.capture(game.window), width,
                                                height)))
        time.sleep(0.02)
    return states


def check_line_cursor_blinks(game, reference, ignore):
    """The block cursor stands just after the "? " prompt and comes and goes."""
    width, height, want, text = reference
    # Cells under the frames read back as '#'; the prompt is a row holding the '?' alone.
    prompt_rows = [r for r, line in enumerate(text, 1) if line.replace("#", " ").strip() == "?"]
    if not prompt_rows:
        raise Failure("cursor: no line-entry prompt on the reference screen")
    row = prompt_rows[-1]
    expected = (text[row - 1].index("?") + 3, row)

    def state_of(shown):
        differences = screen_match.differing_pixels(want, shown, width, ignore)
        if not differences:
            return "hidden"
        cell = screen_match.line_cursor_cell(differences, shown, width)
        if cell != expected:
            raise Failure("cursor: expected a block at column %d, row %d; the screen differs at "
                          "%s (cell %s)" % (expected[0], expected[1], differences[:4], cell))
        return "shown"

    states = watch_states(game, width, height, state_of)
    if states != {"shown", "hidden"}:
        raise Failure("cursor: did not blink (saw it %s)" % sorted(states))


def check_blinks(game, reference, region, what):
    """`region` of the window comes and goes: it shows the reference or all background."""
    width, height, want, _ = reference
    pixels = [i for i in range(width * height) if region.holds(i % width, i // width)]
    blank = want[pixels[0]]  # both blinking regions start with a blank cell

    def state_of(shown):
        if all(shown[i] == want[i] for i in pixels):
            return "shown"
        if all(shown[i] == blank for i in pixels):
            return "hidden"
        raise Failure("%s: neither shown nor hidden" % what)

    states = watch_states(game, width, height, state_of)
    if states != {"shown", "hidden"}:
        raise Failure("%s: did not blink (saw it %s)" % (what, sorted(states)))


def to_another_bet(build_dir, x, work_dir, script, name):
    """A game at "Another Bet?" after $10 on 17, its opening typed at once while the opening spins
    run: more keys than the type-ahead buffer holds wait in order, and every one counts (73
    presses of N give background 3, palette 0)."""
    game = Game(build_dir, x, work_dir, name)
    game.find_window()
    game.type(OPENING, delay_ms=5)
    at_bet = script.last_screen(OPENING)
    show_screen(game, at_bet, [WHEEL_BOX], cursor_allowed=True, label=name + "-first-bet")
    return game, at_bet


def play_and_quit(build_dir, x, work_dir, script):
    """The round to its end: the screens at every question, the blinking cursor and closing
    notice, the two spin tunes as the script lists them, and status 0."""
    game, at_bet = to_another_bet(build_dir, x, work_dir, script, "play")
    try:
        check_line_cursor_blinks(game, at_bet, [WHEEL_BOX])
        game.type(ROUND)
        show_screen(game, script.last_screen(OPENING + ROUND), [WHEEL_BOX], label="another-bet")
        game.type("n")
        show_screen(game, script.last_screen(OPENING + ROUND + "n"),
                    [WHEEL_BOX, SETTLEMENT_FIGURES], label="play-again")
        # All that sounds up to the first bet is the spin tune. Heard before the game ends, as
        # the recording may lag behind.
        hear_tones(game, script.tones(OPENING) * SPIN_TUNES, "sound")
        game.type("n")
        show_screen(game, script.last_screen(OPENING + ROUND + "nn"), only=ANY_KEY_ROW,
                    label="summary")
        game.key("space")
        notice = script.last_screen(OPENING + ROUND + "nn ")
        if game.notice_sampled_exactly:
            show_screen(game, notice, [BLINKING_NOTICE_ROWS], label="closing-notice")
            check_blinks(game, notice, BLINKING_NOTICE_ROWS, "notice")
        game.key("space")
        status = game.wait_exit(10)
        if status != 0:
            raise Failure("quit: exit status %d: %s" % (status, game.stderr_text()))
    finally:
        game.stop()


def resizing_keeps_the_picture(build_dir, x, work_dir, script):
    """A wide and a tall window show the same screen at 4:3 between black borders."""
    game, _ = to_another_bet(build_dir, x, work_dir, script, "resize")
    try:
        game.type(ROUND)
        reference = script.last_screen(OPENING + ROUND)
        show_screen(game, reference, [WHEEL_BOX], label="another-bet")
        first_size = game.x.display.size(game.window)
        for width, height in ((1200, 560), (480, 700), first_size):
            place_window(game, width, height)
            shown_at = "%dx%d" % (width, height)
            show_screen(game, reference, [WHEEL_BOX], label="resized-" + shown_at)
            capture = game.x.display.capture(game.window)
            ax, ay, aw, ah = screen_match.picture_area(capture.width, capture.height)
            borders = [capture.at(bx, by)
                       for bx, by in ((0, 0), (capture.width - 1, capture.height - 1))
                       if not (ax <= bx < ax + aw and ay <= by < ay + ah)]
            if any(p != (0, 0, 0) for p in borders):
                raise Failure("resized %s: the borders are not black" % shown_at)
    finally:
        game.stop()


def close_window(build_dir, x, work_dir, script):
    """The player closes the window while the game is busy redrawing its flickering prompt."""
    game = Game(build_dir, x, work_dir, "close")
    try:
        game.find_window()
        show_screen(game, script.last_screen(""), [WHEEL_BOX], label="welcome")
        game.type("y")
        first_page = script.last_screen("y")
        show_screen(game, first_page, [WHEEL_BOX, PROMPT_ROW], label="first-page")
        # The any-key prompt is written and erased at every poll: both states must be seen.
        check_blinks(game, first_page, PROMPT_ROW, "any-key prompt")
        x.display.ask_to_close(game.window)
        closed_at = time.monotonic()
        status = game.wait_exit(5)
        took_s = time.monotonic() - closed_at
        if status != 0:
            raise Failure("close: exit status %d: %s" % (status, game.stderr_text()))
        if took_s > game.close_within_s:
            raise Failure("close: the game took %.2f s to end" % took_s)
    finally:
        game.stop()


def no_display(build_dir, x, work_dir, script):
    game = Game(build_dir, x, work_dir, "no-display", with_display=False)
    try:
        status = game.wait_exit(10)
        if status == 0 or "display" not in game.stderr_text():
            raise Failure("no display: status %d, message %r" % (status, game.stderr_text()))
    finally:
        game.stop()


def missing_pictures(build_dir, x, work_dir, script):
    """Started where the picture files are not, the game says why in a message box and on its
    error output, and ends with status 1 once the box is closed."""
    empty = os.path.join(work_dir, "no-pictures")
    os.makedirs(empty)
    game = Game(build_dir, x, work_dir, "missing-pictures", cwd=empty)
    try:
        _, _, bx, by, bw, bh = game.error_box("missing pictures")
        # The box's one button (OK) sits centred near its bottom edge. A box just mapped may not
        # take a click yet on a loaded machine: click again until the game has gone.
        deadline = time.monotonic() + 10
        while game.process.poll() is None and time.monotonic() < deadline:
            xdotool(x, "mousemove", str(bx + bw // 2), str(by + bh * 3 // 4), "click", "1")
            try:
                game.process.wait(timeout=game.box_close_within_s)
            except subprocess.TimeoutExpired:
                pass
        status = game.wait_exit(game.box_close_within_s)
        message = game.stderr_text()
        if status != 1 or "wheel1.GRH" not in message:
            raise Failure("missing pictures: status %d, message %r" % (status, message))
    finally:
        game.stop()


CHECKS = (play_and_quit, resizing_keeps_the_picture, close_window, no_display, missing_pictures)

if __name__ == "__main__":
    sys.exit(named_checks.main(__doc__, CHECKS, window_checks, "window"))
