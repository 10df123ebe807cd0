"""The game's window under a private X server, for the window's end-to-end checks: the server,
one run of the game with its sound recorded, real key events through xdotool, and the window's
picture compared with the script host's."""

import array
import contextlib
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "checks"))

import screen_match  # noqa: E402
import named_checks  # noqa: E402
from named_checks import Failure, poll  # noqa: E402
from screen_match import Rect, cells  # noqa: E402
from script_reference import ScriptReference  # noqa: E402
from tone_reader import wait_for_tones  # noqa: E402
from xwindow import Display  # noqa: E402

WINDOW_TITLE = "Quorva Roulette"
WHEEL_BOX = Rect(12, 2, 138, 100)
# Bet, Won and Left depend on the winning number, which the window draws from the clock.
SETTLEMENT_FIGURES = cells(15, 19, 3, 17)
ANY_KEY_ROW = cells(23, 23, 3, 17)
SCREEN_TIMEOUT_S = 45
SAMPLE_RATE_HZ = 48000
SAMPLE_BYTES = 2
# Two of SDL's sound buffers (512 frames each): what its disk driver may not have written out yet.
SOUND_BUFFER_SAMPLES = 2 * 512
# How long a recording may stand still before a check waiting on it gives up.
RECORDING_STALL_S = 20

# SDL settings passed through to the game, to compare renderers (e.g. SDL_RENDER_DRIVER=software
# with SDL_FRAMEBUFFER_ACCELERATION=0 draws without any GL driver).
CHOSEN_BY_CALLER = ("SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION")


def start_xvfb(screen="1280x1024x24"):
    """Starts Xvfb on a free display number: its process and the display's name."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return process, ":" + number


class VirtualX:
    """A private X server on a free display number."""

    def __enter__(self):
        self.process, self.name = start_xvfb()
        self.display = Display(self.name)
        return self

    def __exit__(self, *exc):
        self.display.close()
        self.process.terminate()
        self.process.wait()


class Game:
    """One run of build/roulette in the build directory, with its sound recorded to a file. A
    port's script (the Windows game under wine) subclasses it to start its own program and to say
    what its system allows for."""

    # How long the game may take to end once its window is closed, and once its error box is.
    close_within_s = 2.0
    box_close_within_s = 1.0
    # Whether the 80-column closing notice is drawn at a size where it samples pixel for pixel.
    notice_sampled_exactly = True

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
        """Starts the game with its sound and display settings `env` in `cwd`."""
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

    def error_box(self, label):
        """The game's error box once it is up, as (window, title, x, y, width, height): the only
        other window on this private screen (titled in a property the plain window name does
        not show)."""
        game_window = self.find_window()
        return poll(lambda: next((w for w in self.x.display.top_windows()
                                  if w[0] != game_window and w[4] > 0), None),
                    15, "%s: no message box appeared" % label, interval_s=0.1)


def xdotool(x, *args, check=True):
    result = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=x.name),
                            capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout.strip()


def read_recording(audio_file):
    """The samples recorded so far (none before the game opened its sound device)."""
    samples = array.array("h")
    if os.path.exists(audio_file):
        with open(audio_file, "rb") as f:
            data = f.read()
        samples.frombytes(data[: len(data) - len(data) % SAMPLE_BYTES])
    return samples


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



def place_window(game, width, height):
    """Resizes the window (at the screen's corner, so that it can be read back) and waits."""
    xdotool(game.x, "windowmove", str(game.window), "0", "0")
    xdotool(game.x, "windowsize", str(game.window), str(width), str(height))
    poll(lambda: game.x.display.size(game.window) == (width, height), 5,
         "the window did not take the size %d x %d" % (width, height))






@contextlib.contextmanager
def window_checks(build_dir, work_dir):
    """For named_checks: a private X server, then each check called with the build folder, the
    server, the scratch folder and the script reference."""
    build_dir = os.path.abspath(build_dir)
    with VirtualX() as x:
        script = ScriptReference(build_dir, work_dir)
        yield lambda check: check(build_dir, x, work_dir, script)


def hear_tones(game, tones, label, skip_samples=0):
    """Waits until the game's recording (from `skip_samples` on) holds `tones`, as tone_reader
    compares them; the recording is written no faster than real time, so this is what a check
    waits on before it ends the game or counts what was heard."""
    return wait_for_tones(lambda: read_recording(game.audio_file)[skip_samples:], SAMPLE_RATE_HZ,
                          tones, RECORDING_STALL_S, label,
                          still_running=lambda: game.process.poll() is None,
                          end_slack_samples=SOUND_BUFFER_SAMPLES)
