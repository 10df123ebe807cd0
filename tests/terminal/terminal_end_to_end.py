#!/usr/bin/env python3
"""The game in a terminal, inside tmux, driven with `send-keys` and read back with `capture-pane
-e`: each picture mode must show what the script host shows for the same keys (exactly in half
blocks and as text in the compact mode, closely in sextants), the editing keys must reach the
line entry, a resize must change the mode and lose nothing, and every way out (the game's end, a
hang-up, a fatal error) must give the terminal back as it was. Each check is a ctest of its
own (named_checks runs them, as it runs the single checks' scripts through `run`).

Usage: terminal_end_to_end.py BUILD_DIR [--check NAME] [--list]"""

import contextlib
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "checks"))
sys.path.insert(0, os.path.join(HERE, "..", "window"))

import named_checks  # noqa: E402
import screen_match  # noqa: E402
from named_checks import Failure, poll  # noqa: E402
from screen_match import Rect, cells  # noqa: E402
from pty_terminal import PtyGame, SixelCanvas  # noqa: E402
from picture_reading import compact_text, mosaic_text, text_screen  # noqa: E402
from script_reference import ScriptReference  # noqa: E402
from tmux_pane import PaneGame, RESTORED_FLAGS, TmuxServer, nearest_256, text_of  # noqa: E402
from tone_reader import wait_for_tones  # noqa: E402
from window_game import (SAMPLE_RATE_HZ, RECORDING_STALL_S, SOUND_BUFFER_SAMPLES,  # noqa: E402
                         read_recording)

WIDTH, HEIGHT = 320, 200
WHEEL_BOX = Rect(12, 2, 138, 100)
# Bet, Won and Left depend on the winning number, which the game draws from the clock.
SETTLEMENT_FIGURES = cells(15, 19, 3, 17)
ANY_KEY_ROW = cells(23, 23, 3, 17)
SCREEN_TIMEOUT_S = 40
SEXTANT_AGREEMENT = 0.97
# No instructions, the first colour scheme, music on.
OPENING = "nam"
# Sextants only when asked for: most fonts lack them.
SEXTANTS = ("--terminal", "--picture", "sextants")
# The spin tune sounds after the opening and again in the round, before the settlement's tune
# (which follows the number the game draws).
SPIN_TUNES = 2
# A signal must end the game within this.
STOP_WITHIN_S = 1.0
# The round of the Overview: $10 on 17, then $5 on Red through the outside menu; no more bets;
# after the spin, no more play; the summary and the closing notice are each left with a key.
ROUND = [("10\n", "amount"), ("17\n", "number"), ("y", "another"), ("5\n", "amount 2"),
         ("\n", "outside menu"), ("r\n", "another 2"), ("n", "play again"), ("n", "summary"),
         (" ", "closing notice")]
ROUND_UNTIL_PLAY_AGAIN = 7
# The same keys for the line entry: tmux's names and the script's.
EDITING_KEYS = [("l", "99"), ("k", "Escape"), ("l", "5"), ("l", "1"), ("k", "Home"), ("k", "DC"), ("k", "End"), ("l", "0"),
                ("k", "Left"), ("k", "IC"), ("l", "0"), ("k", "C-Left"), ("k", "C-Right"),
                ("l", "  7"), ("k", "C-Left"), ("k", "C-End"), ("k", "F1"), ("k", "Up"),
                ("k", "Right")]
SCRIPT_NAMES = {"Escape": "<Esc>", "Home": "<Home>", "End": "<End>", "DC": "<Del>", "IC": "<Ins>", "Left": "<Left>",
                "Right": "<Right>", "Up": "<Up>", "C-Left": "<Ctrl-Left>",
                "C-Right": "<Ctrl-Right>", "C-End": "<Ctrl-End>", "F1": "<F1>"}

TOO_SMALL = ["Quorva Roulette needs a terminal of at least 80 x 24 (this one is 70 x",
             "20): a larger window or a smaller font will do. Ctrl+C ends the game."]
UPPER_HALF, LOWER_HALF, FULL_BLOCK = "\u2580", "\u2584", "\u2588"
LEFT_HALF, RIGHT_HALF = "\u258c", "\u2590"


def sextant_pattern(ch):
    if ch == " ":
        return 0
    if ch == FULL_BLOCK:
        return 63
    if ch == LEFT_HALF:
        return 21
    if ch == RIGHT_HALF:
        return 42
    index = ord(ch) - 0x1FB00
    if not 0 <= index < 60:
        return None
    pattern = index + 1
    if pattern >= 21:
        pattern += 1
    if pattern >= 42:
        pattern += 1
    return pattern


def half_block_pixels(grid):
    """The 320 x 200 picture of a pane of half blocks: one cell is 1 x 2 pixels."""
    pixels = []
    for y in range(HEIGHT):
        row = grid[y // 2]
        for x in range(WIDTH):
            cell = row[x]
            top = cell.fg if cell.ch in (UPPER_HALF, FULL_BLOCK) else cell.bg
            bottom = cell.fg if cell.ch in (LOWER_HALF, FULL_BLOCK) else cell.bg
            pixels.append(top if y % 2 == 0 else bottom)
    return pixels


def sextant_pixels(grid):
    """The 320 x 200 picture of a pane of sextants: one cell is 2 x 3 pixels."""
    pixels = []
    for y in range(HEIGHT):
        row = grid[y // 3]
        for x in range(WIDTH):
            cell = row[x // 2]
            pattern = sextant_pattern(cell.ch)
            bit = (y % 3) * 2 + x % 2
            pixels.append(cell.fg if pattern is not None and pattern >> bit & 1 else cell.bg)
    return pixels


def sixel_color(rgb):
    """A colour as it comes back from a sixel colour register, which holds whole percents."""
    return tuple(round(round(v * 100 / 255) * 255 / 100) for v in rgb)


def wait_for_picture(game, reference, decode, ignore=(), only=None, agreement=1.0, label="",
                     color_of=None):
    """Waits until the pane shows the reference picture (the line cursor's block allowed), its
    colours as the terminal was given them (`color_of`: the nearest of 256, a sixel register);
    returns the share of pixels that agree."""
    width, height, want, _ = reference
    if color_of:
        mapped = {c: color_of(c) for c in set(want)}
        want = [mapped[c] for c in want]
    deadline = time.monotonic() + SCREEN_TIMEOUT_S
    best = 0.0
    while time.monotonic() < deadline:
        if game.status() is not None:
            raise Failure("%s: the game ended early (status %d)" % (label, game.status()))
        shown = decode(game.capture())
        counted = [i for i in range(width * height)
                   if (only is None or only.holds(i % width, i // width))
                   and not any(r.holds(i % width, i // width) for r in ignore)]
        differences = [(i % width, i // width) for i in counted if shown[i] != want[i]]
        share = 1 - len(differences) / len(counted)
        best = max(best, share)
        if agreement < 1.0 and share >= agreement:
            return share
        if not differences or screen_match.line_cursor_cell(differences, shown, width):
            return share
        time.sleep(0.1)
    raise Failure("%s: the pane never showed the script's picture: at best %.2f %% agree"
                  % (label, 100 * best))


def wait_for_text(game, want_lines, first_row, last_row, first_column, last_column, label,
                  read=text_of):
    deadline = time.monotonic() + SCREEN_TIMEOUT_S
    shown = []
    while time.monotonic() < deadline:
        if game.status() is not None:
            raise Failure("%s: the game ended early (status %d)" % (label, game.status()))
        grid = game.capture()
        shown = read(grid, first_row, last_row, first_column, last_column)
        if shown == want_lines:
            return grid
        time.sleep(0.1)
    raise Failure("%s: the pane read\n%s\ninstead of\n%s" % (label, "\n".join(shown),
                                                          "\n".join(want_lines)))


def message_box(text_lines):
    return [line[2:17] for line in text_lines[14:23]]


def wait_for_box(game, screen_lines, label):
    """Until the compact picture's message box reads as the script's screen."""
    def read(grid, *cells):
        return compact_text(grid, game.columns, game.rows, *cells)
    return wait_for_text(game, message_box(screen_lines), 15, 23, 3, 17, label, read)


def start(server, build_dir, work_dir, name, columns, rows, env=None, args=("--terminal",),
          cwd=None, own_job=False):
    settings = {"COLORTERM": "truecolor", "SDL_AUDIODRIVER": "disk",
                "SDL_DISKAUDIOFILE": os.path.join(work_dir, name + "-audio.raw")}
    settings.update(env or {})
    command = " ".join([os.path.join(build_dir, "roulette"), *args])
    return PaneGame(server, work_dir, name, command, columns, rows, settings, cwd or build_dir,
                    own_job)


def finish(game):
    status = game.wait_exit(10)
    if status != 0:
        raise Failure("%s: exit status %d" % (game.name, status))
    game.check_terminal_restored()


def play_in_picture_mode(build_dir, work_dir, server, script, name, columns, rows, decode,
                         agreement, at_play_again=None, args=("--terminal",), ignore_all=(),
                         shown_rows=25):
    game = start(server, build_dir, work_dir, name, columns, rows, args=args)
    try:
        game.type(OPENING)
        keys = OPENING
        wait_for_picture(game, script.last_screen(keys), decode, [WHEEL_BOX, *ignore_all],
                         agreement=agreement, label=name + " first bet")
        for typed, label in ROUND[:-1]:
            game.type(typed)
            keys += typed
            ignore, only = [WHEEL_BOX, *ignore_all], None
            if label == "play again":
                ignore.append(SETTLEMENT_FIGURES)
            if label == "summary":
                ignore, only = [], ANY_KEY_ROW
            wait_for_picture(game, script.last_screen(keys), decode, ignore, only,
                             agreement=agreement, label="%s %s" % (name, label))
            if label == "play again" and at_play_again:
                at_play_again()
        game.type(ROUND[-1][0])
        keys += ROUND[-1][0]
        notice = script.last_screen(keys)[3]
        wait_for_text(game, notice[:shown_rows], 1, shown_rows, 1, 80, name + " closing notice",
                      read=lambda grid, *cells: text_screen(grid, columns, rows, shown_rows,
                                                            *cells))
        game.type(" ")
        finish(game)
    finally:
        game.stop()


def hear_tones(game_audio_file, tones, label):
    """Waits until SDL's disk recording holds `tones` as tone_reader compares them (it records no
    faster than real time, so a check waits on it before it ends the game); returns the
    comparison, whose `position` is the sample after the last tone."""
    return wait_for_tones(lambda: read_recording(game_audio_file), SAMPLE_RATE_HZ, tones,
                          RECORDING_STALL_S, label, end_slack_samples=SOUND_BUFFER_SAMPLES)


def half_blocks(build_dir, work_dir, server, script):
    """Exact, and the tunes played through SDL's audio alone (its disk driver records them)."""
    audio_file = os.path.join(work_dir, "half-blocks-audio.raw")
    # All that sounds up to the first bet is the spin tune; the round plays it again.
    tones = script.tones(OPENING) * SPIN_TUNES
    play_in_picture_mode(build_dir, work_dir, server, script, "half-blocks", 320, 100,
                         half_block_pixels, 1.0,
                         at_play_again=lambda: hear_tones(audio_file, tones, "half-blocks sound"))


def sextants(build_dir, work_dir, server, script):
    play_in_picture_mode(build_dir, work_dir, server, script, "sextants", 160, 67,
                         sextant_pixels, SEXTANT_AGREEMENT, args=SEXTANTS)


class SixelPane:
    """A game in a pseudo-terminal that says it draws sixels, read back through SixelCanvas, with
    the calls wait_for_picture makes of a tmux pane."""

    COLUMNS, ROWS, CELL_PX, SCALE = 80, 25, (8, 16), 2  # 640 x 400 pixels: the screen twice

    def __init__(self, build_dir):
        self.game = PtyGame(build_dir, self.COLUMNS, self.ROWS, self.CELL_PX, sixel=True)
        self.canvas = SixelCanvas(self.COLUMNS, self.ROWS, self.CELL_PX)
        self.consumed = 0

    def status(self):
        return self.game.exit_status

    def capture(self):
        data = self.game.output()
        self.consumed += self.canvas.feed(data[self.consumed:])
        return self.canvas.screen_pixels(self.SCALE, WIDTH, HEIGHT)


def sixel(build_dir, work_dir, server, script):
    """80 x 25 cells of 8 x 16 pixels on a terminal that answers that it draws sixels: the table
    at scale 2, exactly as the script host draws it, up to the settlement."""
    pane = SixelPane(build_dir)
    try:
        pane.game.send(OPENING.encode())
        keys = OPENING
        wait_for_picture(pane, script.last_screen(keys), lambda pixels: pixels, [WHEEL_BOX],
                         label="sixel first bet", color_of=sixel_color)
        for typed, label in ROUND[:ROUND_UNTIL_PLAY_AGAIN]:
            pane.game.send(typed.replace("\n", "\r").encode())
            keys += typed
            ignore = [WHEEL_BOX] + ([SETTLEMENT_FIGURES] if label == "play again" else [])
            wait_for_picture(pane, script.last_screen(keys), lambda pixels: pixels, ignore,
                             label="sixel " + label, color_of=sixel_color)
        pane.game.send(b"n  ")
        if pane.game.wait_exit(20) != 0:
            raise Failure("sixel: exit status %s" % pane.game.exit_status)

        def given_back():
            out = pane.game.output()
            return out.rfind(b"\x1b[?1049l") > out.rfind(b"\x1b[?1049h") and \
                out.rfind(b"\x1b[?25h") > out.rfind(b"\x1b[?25l")

        # The game has ended; its last bytes may still be on their way through the terminal.
        poll(given_back, 2, "sixel: the normal screen and the cursor were not given back")
    finally:
        pane.game.stop()


def winning_number(grid):
    """The number the compact pane shows over the wheel after a spin, as the script takes it."""
    return "".join(c for c in compact_text(grid, 80, 25, 7, 7, 7, 12)[0] if c.isdigit())


def compact_with_keys_and_resize(build_dir, work_dir, server, script):
    """80 x 25 in 256 colours: the message box reads as the script's at every question, the
    editing keys give the script's line, and a resize to 160 x 67 (quadrants) and back loses
    nothing."""
    game = start(server, build_dir, work_dir, "compact", 80, 25, env={"COLORTERM": ""})
    try:
        game.type(OPENING)
        keys = OPENING
        first = script.last_screen(keys)
        wait_for_box(game, first[3], "compact first bet")

        # The editing keys, each one compared, then the resize while the line is being entered.
        for kind, key in EDITING_KEYS:
            if kind == "l":
                game.type(key)
                keys += key
            else:
                game.keys(key)
                keys += SCRIPT_NAMES[key]
            wait_for_box(game, script.last_screen(keys)[3], "compact after %s" % key)
        game.resize(160, 67)  # quadrants of 160 x 50, centred
        wait_for_text(game, message_box(script.last_screen(keys)[3]), 15, 23, 3, 17,
                      "resized to 160 x 67",
                      read=lambda grid, *cells: mosaic_text(grid, 160, 67, 160, 50, 25, *cells))
        # Too small: one line says so, and a key typed meanwhile is kept.
        game.resize(70, 20)
        wait_for_text(game, TOO_SMALL, 1, 2, 1, 70, "resized to 70 x 20",
                      read=lambda grid, *cells: [line.rstrip() for line in text_of(grid, *cells)])
        game.type("5")
        keys += "5"
        game.resize(80, 25)
        wait_for_box(game, script.last_screen(keys)[3], "resized back to 80 x 25")
        game.type("\n")
        keys += "\n"
        wait_for_box(game, script.last_screen(keys)[3], "compact amount entered")

        numbers = None
        for typed, label in ROUND[1:-1]:
            game.type(typed)
            keys += typed
            if label == "play again":
                # The number the game drew, so that the script pays the same.
                deadline = time.monotonic() + SCREEN_TIMEOUT_S
                while time.monotonic() < deadline and not numbers:
                    grid = game.capture()
                    if any("Play Again?" in line
                           for line in compact_text(grid, 80, 25, 15, 23, 3, 17)):
                        numbers = winning_number(grid)
                    time.sleep(0.1)
                if not numbers:
                    raise Failure("compact: no winning number shown before Play Again?")
            want = script.last_screen(keys, numbers)[3]
            wait_for_box(game, want, "compact " + label)
        game.type(ROUND[-1][0])
        keys += ROUND[-1][0]
        notice = script.last_screen(keys, numbers)[3]
        grid = wait_for_text(game, notice[:25], 1, 25, 1, 80, "compact closing notice")
        blinking_rows = {r for r, row in enumerate(grid, 1)
                         if any(c.blink and c.ch != " " for c in row)}
        if not blinking_rows or blinking_rows - set(range(16, 20)):
            raise Failure("compact closing notice: blinking rows %s" % sorted(blinking_rows))
        game.type(" ")
        finish(game)
    finally:
        game.stop()


def ends_at_once(game, number):
    """Signal `number` ends the game within STOP_WITHIN_S, with status 0, the terminal given
    back."""
    name = signal.Signals(number).name
    os.kill(game.pid(), number)
    sent_at = time.monotonic()
    status = game.wait_exit(5)
    took_s = time.monotonic() - sent_at
    if took_s > STOP_WITHIN_S:
        raise Failure("%s: the game took %.2f s to end" % (name, took_s))
    if status != 0:
        raise Failure("%s: exit status %d" % (name, status))
    game.check_terminal_restored()
    print("     %s: ended in %.2f s" % (name, took_s), flush=True)


def wheel_cells(grid):
    """The characters and colours of the wheel box in a 160 x 67 pane of sextants."""
    return [(c.ch, c.fg, c.bg) for row in grid[WHEEL_BOX.y0 // 3: WHEEL_BOX.y1 // 3 + 1]
            for c in row[WHEEL_BOX.x0 // 2: WHEEL_BOX.x1 // 2 + 1]]


def sighup_during_a_spin(build_dir, work_dir, server, script):
    """A hang-up (a dropped connection) while the wheel turns: the spin is seen to have begun,
    the wheel box changing after the last bet, before the signal goes."""
    game = start(server, build_dir, work_dir, "sighup", 160, 67, args=SEXTANTS)
    try:
        keys = OPENING + "10\n17\n"
        game.type(keys)
        wait_for_picture(game, script.last_screen(keys), sextant_pixels, [WHEEL_BOX],
                         agreement=SEXTANT_AGREEMENT, label="SIGHUP: another bet")
        at_rest = wheel_cells(game.capture())
        game.type("n")  # no more bets: the wheel turns
        poll(lambda: wheel_cells(game.capture()) != at_rest, SCREEN_TIMEOUT_S,
             "SIGHUP: the wheel never began to turn")
        if any("Play Again?" in line for line in text_of(game.capture(), 1, 67, 1, 160)):
            raise Failure("SIGHUP: the spin was over before the signal")
        ends_at_once(game, signal.SIGHUP)
    finally:
        game.stop()


def ended_at_the_first_bet(build_dir, work_dir, server, script, number):
    name = signal.Signals(number).name
    game = start(server, build_dir, work_dir, name.lower(), 160, 67, args=SEXTANTS)
    try:
        game.type(OPENING)
        wait_for_picture(game, script.last_screen(OPENING), sextant_pixels, [WHEEL_BOX],
                         agreement=SEXTANT_AGREEMENT, label=name + " at the first bet")
        ends_at_once(game, number)
    finally:
        game.stop()


def sigint_at_a_question(build_dir, work_dir, server, script):
    """An interrupt from outside (not the break key) at a line entry."""
    ended_at_the_first_bet(build_dir, work_dir, server, script, signal.SIGINT)


def sigterm_at_a_question(build_dir, work_dir, server, script):
    ended_at_the_first_bet(build_dir, work_dir, server, script, signal.SIGTERM)


def suspend_and_continue(build_dir, work_dir, server, script):
    """A stop (Ctrl+Z in a shell's job control, `kill -TSTP`) gives the terminal back while the
    game is stopped; on continuing the picture comes back whole and the game goes on."""
    game = start(server, build_dir, work_dir, "suspend", 80, 25, own_job=True)
    try:
        game.type(OPENING)
        first_bet = script.last_screen(OPENING)[3]
        wait_for_box(game, first_bet, "suspend: first bet")
        pid = game.pid()
        os.kill(pid, signal.SIGTSTP)
        deadline = time.monotonic() + 5
        while not (process_state(pid) == "T" and game.pane_flags() == RESTORED_FLAGS):
            if time.monotonic() > deadline:
                raise Failure("suspend: the game is in state %s with the pane's %s"
                              % (process_state(pid), game.pane_flags()))
            time.sleep(0.05)
        game.check_modes_as_before()
        os.kill(pid, signal.SIGCONT)
        wait_for_box(game, first_bet, "suspend: continued")
        game.type("10\n")
        wait_for_box(game, script.last_screen(OPENING + "10\n")[3],
                     "suspend: the bet after continuing")
    finally:
        game.stop()


def process_state(pid):
    """The one-letter state in /proc (T: stopped)."""
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def break_key(build_dir, work_dir, server, script):
    """Ctrl+C at a line entry is the game's break key, not a signal: "*Break*", then the game ends
    as at its end, with status 0."""
    game = start(server, build_dir, work_dir, "break", 80, 25)
    try:
        game.type(OPENING)
        wait_for_box(game, script.last_screen(OPENING)[3], "break: first bet")
        game.keys("C-c")
        finish(game)
    finally:
        game.stop()


def unfit_terminals(build_dir, work_dir, server, script):
    """TERM=dumb, output not a terminal, no display and no terminal: a message and status 1; a
    fatal error: the message on the restored terminal, status 1."""
    dumb = start(server, build_dir, work_dir, "dumb", 80, 25, env={"TERM": "dumb"}, args=())
    try:
        if dumb.wait_exit(10) != 1:
            raise Failure("TERM=dumb: exit status %d" % dumb.status())
        if not any("TERM=dumb" in line for line in dumb.plain_lines()):
            raise Failure("TERM=dumb: no message: %s" % dumb.plain_lines())
        dumb.check_terminal_restored()
    finally:
        dumb.stop()

    roulette = os.path.join(build_dir, "roulette")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for args, stdin, wanted in ((["--terminal"], subprocess.PIPE, "not a terminal"),
                                ([], subprocess.DEVNULL, "no graphical display")):
        result = subprocess.run([roulette, *args], stdin=stdin, capture_output=True, text=True,
                                env=env, timeout=10)
        if result.returncode != 1 or wanted not in result.stderr:
            raise Failure("%s: status %d, message %r" % (args, result.returncode, result.stderr))

    empty = os.path.join(work_dir, "no-pictures")
    os.makedirs(empty)
    broken = start(server, build_dir, work_dir, "fatal", 80, 25, cwd=empty)
    try:
        if broken.wait_exit(10) != 1:
            raise Failure("missing pictures: exit status %d" % broken.status())
        if not any("wheel1.GRH" in line for line in broken.plain_lines()):
            raise Failure("missing pictures: no message on the screen: %s" % broken.plain_lines())
        broken.check_terminal_restored()
    finally:
        broken.stop()


@contextlib.contextmanager
def terminal_checks(build_dir, work_dir):
    """For named_checks: a tmux server of this run's own, then each check called with the build
    folder, the scratch folder, the server and the script reference."""
    build_dir = os.path.abspath(build_dir)
    with TmuxServer(work_dir) as server:
        script = ScriptReference(build_dir, work_dir)
        yield lambda check: check(build_dir, work_dir, server, script)


def run(checks, doc):
    """The command line of a terminal script whose `checks` take what terminal_checks gives:
    named_checks' options, one ctest a check."""
    return named_checks.main(doc, checks, terminal_checks, "terminal")


CHECKS = (unfit_terminals, break_key, sighup_during_a_spin, sigint_at_a_question,
          sigterm_at_a_question, suspend_and_continue, compact_with_keys_and_resize, sextants,
          half_blocks, sixel)

if __name__ == "__main__":
    sys.exit(run(CHECKS, __doc__))
