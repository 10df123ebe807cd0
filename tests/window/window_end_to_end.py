#!/usr/bin/env python3
"""The game in its window under a virtual X server, driven with real X key events: the window must
show what the script host shows for the same keys (the wheel box aside, where the clock-seeded
draws differ), play the spin tune at its pitches, and end with status 0 when quit or closed.

Usage: window_end_to_end.py BUILD_DIR"""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import screen_match  # noqa: E402
from pngread import read_png  # noqa: E402
from screen_match import Rect, cells  # noqa: E402
from xwindow import Display  # noqa: E402

WINDOW_TITLE = "Quorva Roulette"
WHEEL_BOX = Rect(12, 2, 138, 100)
# Bet, Won and Left depend on the winning number, which the window draws from the clock.
SETTLEMENT_FIGURES = cells(15, 19, 3, 17)
ANY_KEY_ROW = cells(23, 23, 3, 17)
PROMPT_ROW = cells(23, 23, 3, 34)  # "    Hit The Ever Popular Any Key"
BLINKING_NOTICE_ROWS = cells(16, 19, 1, 80)
SCREEN_TIMEOUT_S = 45
# No instructions, 73 steps through the colour schemes and accept, music on.
OPENING = "n" + "n" * 73 + "am"
SAMPLE_RATE_HZ = 48000
TICK_S = 2048 / 1193180
# Two frames of one steady tone read within a hundredth of a per cent of each other.
SAME_TONE = 0.005
# The spin tune: the first phrase after its rest, then the second phrase (hertz, ticks).
SPIN_TUNE = [(880, 211), (1175, 211), (1397, 211), (1319, 211), (1175, 211), (1397, 211),
             (1175, 211), (1319, 211), (1175, 211), (932, 211), (1047, 211), (880, 406)]


# How long the game may take to end once its window is closed, and once its error box is.
CLOSE_LIMIT_S = 2.0
BOX_CLOSE_LIMIT_S = 1.0
# Whether the window follows a resize made from outside, and whether its 80-column closing notice
# is drawn at a size that samples pixel for pixel (a port's check may say it cannot).
RESIZED_FROM_OUTSIDE = True
NOTICE_SAMPLED_EXACTLY = True

# SDL settings passed through to the game, to compare renderers (e.g. SDL_RENDER_DRIVER=software
# with SDL_FRAMEBUFFER_ACCELERATION=0 draws without any GL driver).
CHOSEN_BY_CALLER = ("SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION")


class Failure(Exception):
    pass


class VirtualX:
    """A private X server on a free display number."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.name = ":" + number
        self.display = Display(self.name)
        return self

    def __exit__(self, *exc):
        self.display.close()
        self.process.terminate()
        self.process.wait()


class Game:
    """One run of build/roulette in the build directory, with its sound recorded to a file."""

    def __init__(self, build_dir, x, work_dir, name, cwd=None, with_display=True,
                 with_sound_device=True, env_changes=None):
        self.x = x
        self.build_dir = build_dir
        self.audio_file = os.path.join(work_dir, name + "-audio.raw")
        self.stderr_path = os.path.join(work_dir, name + "-stderr.txt")
        # SDL's settings from outside could change what is tested; the renderer may be chosen.
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("SDL_") or k in CHOSEN_BY_CALLER}
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        if with_display:
            env["DISPLAY"] = x.name
        if with_sound_device:
            env["SDL_AUDIODRIVER"] = "disk"
            env["SDL_DISKAUDIOFILE"] = self.audio_file
        else:
            env["SDL_AUDIODRIVER"] = "none"  # no such driver: the game plays silently
        # Settings a check changes on top (None removes one).
        for key, value in (env_changes or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        self.stderr = open(self.stderr_path, "w")
        self.started_at = time.monotonic()
        self.process = self.popen(env, cwd or build_dir)
        self.window = None

    def popen(self, env, cwd):
        """Starts the game; a port's check starts its own program the same way."""
        return subprocess.Popen([os.path.join(self.build_dir, "roulette")], cwd=cwd, env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=self.stderr)

    def find_window(self, timeout_s=15):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure("the game ended before its window appeared: " + self.stderr_text())
            found = xdotool(self.x, "search", "--name", "^%s$" % WINDOW_TITLE, check=False)
            if found:
                self.window = int(found.split()[0])
                xdotool(self.x, "windowfocus", str(self.window))
                return self.window
            time.sleep(0.05)
        raise Failure("no window titled %r appeared" % WINDOW_TITLE)

    def type(self, text, delay_ms=60):
        """Types like a player: each character a key press, a line feed the Enter key."""
        pieces = text.split("\n")
        for i, piece in enumerate(pieces):
            if piece:
                xdotool(self.x, "type", "--delay", str(delay_ms), piece)
            if i + 1 < len(pieces):
                xdotool(self.x, "key", "Return")

    def key(self, name):
        xdotool(self.x, "key", name)

    def wait_exit(self, timeout_s):
        try:
            return self.process.wait(timeout=timeout_s)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("the game did not end within %.0f s" % timeout_s)

    def stderr_text(self):
        self.stderr.flush()
        with open(self.stderr_path) as f:
            return f.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.stderr.close()


def xdotool(x, *args, check=True):
    result = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=x.name),
                            capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout.strip()


class ScriptReference:
    """The script host's screens for a list of keys (and winning numbers): its last snapshot is
    where it waits. Reports trouble as `failure`, the calling test's own."""

    def __init__(self, build_dir, work_dir, failure=Failure):
        self.build_dir = build_dir
        self.work_dir = work_dir
        self.failure = failure
        self.count = 0

    def last_screen(self, keys, numbers=None):
        self.count += 1
        run_dir = os.path.join(self.work_dir, "script-%02d" % self.count)
        screens = os.path.join(run_dir, "screens")
        os.makedirs(screens)
        keys_file = os.path.join(run_dir, "keys.txt")
        with open(keys_file, "w") as f:
            f.write(keys)
        command = [os.path.join(self.build_dir, "roulette-script"), "--dir", self.build_dir,
                   "--keys", keys_file, "--screens", screens]
        if numbers:
            command += ["--numbers", numbers]
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        names = sorted(n for n in os.listdir(screens) if n.endswith(".png"))
        if not names:
            raise self.failure("the script host wrote no screen for keys %r" % keys)
        base = os.path.join(screens, names[-1][:-4])
        width, height, pixels = read_png(base + ".png")
        with open(base + ".txt") as f:
            text = f.read().split("\n")
        return width, height, pixels, text


def write_ppm(path, width, height, pixels):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(bytes(v for p in pixels for v in p))


def show_screen(game, reference, ignore=(), only=None, cursor_allowed=False,
                timeout_s=SCREEN_TIMEOUT_S, label="screen"):
    """Waits until the window shows the reference screen; returns the matching window screen."""
    width, height, want, _ = reference
    deadline = time.monotonic() + timeout_s
    differences = []
    shown = []
    while time.monotonic() < deadline:
        if game.process.poll() is not None:
            raise Failure("%s: the game ended early (status %d): %s"
                          % (label, game.process.returncode, game.stderr_text()))
        shown = screen_match.sample(game.x.display.capture(game.window), width, height)
        differences = screen_match.differing_pixels(want, shown, width, ignore, only)
        if not differences:
            return shown
        if cursor_allowed and screen_match.line_cursor_cell(differences, shown, width):
            return shown
        time.sleep(0.05)
    out = os.path.dirname(game.audio_file)
    write_ppm(os.path.join(out, label + "-window.ppm"), width, height, shown)
    write_ppm(os.path.join(out, label + "-script.ppm"), width, height, want)
    raise Failure("%s: the window never showed the script's screen: %d pixels differ, first %s"
                  % (label, len(differences), differences[:4]))


def check_line_cursor_blinks(game, reference, ignore):
    """The block cursor stands just after the "? " prompt and comes and goes."""
    width, height, want, text = reference
    # Cells under the frames read back as '#'; the prompt is a row holding the '?' alone.
    prompt_rows = [r for r, line in enumerate(text, 1) if line.replace("#", " ").strip() == "?"]
    if not prompt_rows:
        raise Failure("cursor: no line-entry prompt on the reference screen")
    row = prompt_rows[-1]
    expected = (text[row - 1].index("?") + 3, row)
    seen_cursor, seen_without = set(), False
    end = time.monotonic() + 1.6
    while time.monotonic() < end:
        shown = screen_match.sample(game.x.display.capture(game.window), width, height)
        differences = screen_match.differing_pixels(want, shown, width, ignore)
        if not differences:
            seen_without = True
        else:
            cell = screen_match.line_cursor_cell(differences, shown, width)
            if cell is None:
                raise Failure("cursor: the screen changed beyond one cell: %s" % differences[:4])
            seen_cursor.add(cell)
        time.sleep(0.03)
    if seen_cursor != {expected} or not seen_without:
        raise Failure("cursor: expected a blinking block at column %d, row %d; saw %s, hidden %s"
                      % (expected[0], expected[1], sorted(seen_cursor), seen_without))


def check_notice_blinks(game, reference):
    width, height, want, _ = reference
    blank = want[0]
    states = set()
    end = time.monotonic() + 1.6
    while time.monotonic() < end:
        shown = screen_match.sample(game.x.display.capture(game.window), width, height)
        rows = [i for i in range(len(shown)) if BLINKING_NOTICE_ROWS.holds(i % width, i // width)]
        if all(shown[i] == want[i] for i in rows):
            states.add("shown")
        elif all(shown[i] == blank for i in rows):
            states.add("hidden")
        else:
            raise Failure("notice: the blinking rows are neither shown nor hidden")
        time.sleep(0.03)
    if states != {"shown", "hidden"}:
        raise Failure("notice: the blinking address did not blink (saw %s)" % sorted(states))


def check_resizing_keeps_the_picture(game, reference, ignore):
    """A wide and a tall window show the same screen at 4:3 between black borders."""
    first_size = game.x.display.size(game.window)
    # Only a window wholly on the screen can be read back: move it to the corner first.
    xdotool(game.x, "windowmove", str(game.window), "0", "0")
    for width, height in ((1200, 560), (480, 700), first_size):
        xdotool(game.x, "windowsize", str(game.window), str(width), str(height))
        deadline = time.monotonic() + 5
        while game.x.display.size(game.window) != (width, height) and time.monotonic() < deadline:
            time.sleep(0.05)
        shown_at = "%dx%d" % (width, height)
        show_screen(game, reference, ignore, label="resized-" + shown_at)
        capture = game.x.display.capture(game.window)
        ax, ay, aw, ah = screen_match.picture_area(capture.width, capture.height)
        borders = [capture.at(x, y) for x, y in ((0, 0), (capture.width - 1, capture.height - 1))
                   if not (ax <= x < ax + aw and ay <= y < ay + ah)]
        if any(p != (0, 0, 0) for p in borders):
            raise Failure("resized %s: the borders are not black" % shown_at)


def rising_crossings(samples, lo, hi):
    """Where the wave rises through zero between two samples, to a fraction of a sample."""
    out = []
    for k in range(max(lo, 1), hi):
        a, b = samples[k - 1], samples[k]
        if a < 0 <= b:
            out.append(k - 1 + (-a) / (b - a))
    return out


def pitch(samples, lo, hi):
    rising = rising_crossings(samples, lo, hi)
    if len(rising) < 3:
        return 0
    return (len(rising) - 1) * SAMPLE_RATE_HZ / (rising[-1] - rising[0])


def tone_segments(samples):
    """Runs of one steady pitch in the recording: (start s, length s, frequency Hz)."""
    frame = SAMPLE_RATE_HZ // 50
    estimates = []
    for start in range(0, len(samples) - frame, frame):
        loud = max(abs(v) for v in samples[start: start + frame]) >= 500
        estimates.append(pitch(samples, start, start + frame) if loud else 0)
    result = []
    i = 0
    while i < len(estimates):
        j = i
        # Each frame is held to the one before it, not to the run's first: that one may straddle
        # the change from the tone before and read right at a loose limit (1293 Hz going to
        # 1319), and the steady frames' tenth of a hertz of jitter would then split the tone in
        # two. The limit is tight, so that no straddling frame can join two tones 6 % apart.
        while (estimates[i] and j + 1 < len(estimates)
               and abs(estimates[j + 1] - estimates[j]) <= estimates[j] * SAME_TONE):
            j += 1
        if estimates[i] and j - i >= 3:
            # The exact pitch over the run, its boundary frames left out.
            freq = pitch(samples, (i + 1) * frame, j * frame)
            result.append((i * frame / SAMPLE_RATE_HZ, (j - i + 1) * frame / SAMPLE_RATE_HZ, freq))
        i = j + 1
    return result


def read_recording(audio_file):
    if not os.path.exists(audio_file):
        raise Failure("sound: nothing was recorded")
    samples = array.array("h")
    with open(audio_file, "rb") as f:
        samples.frombytes(f.read())
    return samples


def spin_tunes_heard(samples):
    """How often the spin tune sounds in the samples, at its pitches and lengths; and the tones."""
    segments = tone_segments(samples)
    found = 0
    last = len(SPIN_TUNE) - 1
    for start in range(len(segments) - len(SPIN_TUNE) + 1):
        window = segments[start: start + len(SPIN_TUNE)]
        # The closing A runs on into the win tune's opening A when the round's spin ended before
        # the tune did, and the win tune was queued right behind it: it may only be longer.
        if all(abs(seg[2] - hz) <= hz * 0.005 and
               (abs(seg[1] - ticks * TICK_S) <= 0.05 or (k == last and seg[1] > ticks * TICK_S))
               for k, (seg, (hz, ticks)) in enumerate(zip(window, SPIN_TUNE))):
            found += 1
    return found, [(round(s, 2), round(l, 2), round(f)) for s, l, f in segments]


def check_spin_tune(audio_file):
    found, tones = spin_tunes_heard(read_recording(audio_file))
    # Once after the opening choices, once in the round played.
    if found != 2:
        raise Failure("sound: the spin tune was heard %d times, not 2; tones: %s" % (found, tones))


def play_and_quit(build_dir, x, work_dir, script):
    game = Game(build_dir, x, work_dir, "play")
    try:
        game.find_window()
        # Typed at once while the opening spins run: more keys than the type-ahead buffer holds
        # wait in order, and every one counts (73 presses of N give background 3, palette 0).
        game.type(OPENING, delay_ms=5)
        at_bet = script.last_screen(OPENING)
        show_screen(game, at_bet, [WHEEL_BOX], cursor_allowed=True, label="first-bet")
        check_line_cursor_blinks(game, at_bet, [WHEEL_BOX])

        game.type("10\n17\n")
        another = script.last_screen(OPENING + "10\n17\n")
        show_screen(game, another, [WHEEL_BOX], label="another-bet")
        if RESIZED_FROM_OUTSIDE:
            check_resizing_keeps_the_picture(game, another, [WHEEL_BOX])

        game.type("n")
        show_screen(game, script.last_screen(OPENING + "10\n17\nn"), [WHEEL_BOX, SETTLEMENT_FIGURES],
                    label="play-again")
        game.type("n")
        show_screen(game, script.last_screen(OPENING + "10\n17\nnn"), only=ANY_KEY_ROW,
                    label="summary")
        game.key("space")
        notice = script.last_screen(OPENING + "10\n17\nnn ")
        if NOTICE_SAMPLED_EXACTLY:
            show_screen(game, notice, [BLINKING_NOTICE_ROWS], label="closing-notice")
            check_notice_blinks(game, notice)
        game.key("space")
        status = game.wait_exit(10)
        if status != 0:
            raise Failure("quit: exit status %d: %s" % (status, game.stderr_text()))
    finally:
        game.stop()
    check_spin_tune(game.audio_file)


def check_prompt_flickers(game, reference):
    """The any-key prompt is written and erased at every poll: both states must be seen."""
    width, height, want, _ = reference
    blank = want[PROMPT_ROW.y0 * width + PROMPT_ROW.x0]  # the prompt starts with blanks
    rows = [i for i in range(width * height) if PROMPT_ROW.holds(i % width, i // width)]
    states = set()
    end = time.monotonic() + 2.0
    while time.monotonic() < end and len(states) < 2:
        shown = screen_match.sample(game.x.display.capture(game.window), width, height)
        if all(shown[i] == want[i] for i in rows):
            states.add("shown")
        elif all(shown[i] == blank for i in rows):
            states.add("erased")
    if states != {"shown", "erased"}:
        raise Failure("any-key prompt: did not flicker (saw %s)" % sorted(states))


def close_window(build_dir, x, work_dir, script):
    """The player closes the window while the game is busy redrawing its flickering prompt."""
    game = Game(build_dir, x, work_dir, "close")
    try:
        game.find_window()
        show_screen(game, script.last_screen(""), [WHEEL_BOX], label="welcome")
        game.type("y")
        first_page = script.last_screen("y")
        show_screen(game, first_page, [WHEEL_BOX, PROMPT_ROW], label="first-page")
        check_prompt_flickers(game, first_page)
        x.display.ask_to_close(game.window)
        closed_at = time.monotonic()
        status = game.wait_exit(5)
        if status != 0:
            raise Failure("close: exit status %d: %s" % (status, game.stderr_text()))
        if time.monotonic() - closed_at > CLOSE_LIMIT_S:
            raise Failure("close: the game took %.2f s to end" % (time.monotonic() - closed_at))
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


def error_box(game, x, label):
    """The game's error box, once it is up: the only other window on this private screen
    (titled in a property the plain window name does not show)."""
    game_window = game.find_window()
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        boxes = [w for w in x.display.top_windows() if w[0] != game_window and w[4] > 0]
        if boxes:
            return boxes[0]
        time.sleep(0.1)
    raise Failure("%s: no message box appeared" % label)


def run_checks(checks, work_dir, run, failure=Failure):
    """Runs every check through `run`, saying ok or FAIL for each with its time, and keeps
    `work_dir` for inspection when one failed. Returns the exit status."""
    failed = []
    for check in checks:
        started = time.monotonic()
        try:
            run(check)
            print("ok   %s (%.1f s)" % (check.__name__, time.monotonic() - started), flush=True)
        except failure as e:
            print("FAIL %s: %s" % (check.__name__, e), flush=True)
            failed.append(check.__name__)
    if failed:
        print("kept for inspection: " + work_dir)
        return 1
    shutil.rmtree(work_dir)
    return 0


def missing_pictures(build_dir, x, work_dir, script):
    """Started where the picture files are not, the game says why in a message box and on its
    error output, and ends with status 1 once the box is closed."""
    empty = os.path.join(work_dir, "no-pictures")
    os.makedirs(empty)
    game = Game(build_dir, x, work_dir, "missing-pictures", cwd=empty)
    try:
        _, _, bx, by, bw, bh = error_box(game, x, "missing pictures")
        # The box's one button (OK) sits centred near its bottom edge. A box just mapped may not
        # take a click yet on a loaded machine: click again until the game has gone.
        deadline = time.monotonic() + 10
        while game.process.poll() is None and time.monotonic() < deadline:
            xdotool(x, "mousemove", str(bx + bw // 2), str(by + bh * 3 // 4), "click", "1")
            try:
                game.process.wait(timeout=BOX_CLOSE_LIMIT_S)
            except subprocess.TimeoutExpired:
                pass
        status = game.wait_exit(BOX_CLOSE_LIMIT_S)
        message = game.stderr_text()
        if status != 1 or "wheel1.GRH" not in message:
            raise Failure("missing pictures: status %d, message %r" % (status, message))
    finally:
        game.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = os.path.abspath(sys.argv[1])
    work_dir = tempfile.mkdtemp(prefix="quorva-window-")
    with VirtualX() as x:
        script = ScriptReference(build_dir, work_dir)
        return run_checks((play_and_quit, close_window, no_display, missing_pictures), work_dir,
                          lambda check: check(build_dir, x, work_dir, script))


if __name__ == "__main__":
    sys.exit(main())
