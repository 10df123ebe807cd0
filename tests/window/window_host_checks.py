#!/usr/bin/env python3
"""The window host's own behaviour under a virtual X server without a window manager, driven with
real X key events and real signals: the picture scaled evenly at several window sizes, full screen
showing the whole picture, Alt+M switching the sound off and on, the stop signals (also while the
error box is up), and a start without a sound device that says so in one line.

Usage: window_host_checks.py BUILD_DIR"""

import os
import signal
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import line_weight  # noqa: E402
import window_end_to_end as e2e  # noqa: E402
from window_end_to_end import Failure, Game, show_screen, xdotool  # noqa: E402

# No instructions, the first colour scheme, no music: the first bet.
TO_FIRST_BET = "nan"
# The same with music: the spin tune plays while the wheel turns.
TO_MUSIC_QUESTION = "na"
EVEN_SIZES = ((960, 720), (1120, 840), (760, 570))
MOST_LINE_SPREAD = 0.05
STOP_WITHIN_S = 1.0
SILENT_LEVEL = 0
SPIN_TUNE_S = sum(ticks for _, ticks in e2e.SPIN_TUNE) * e2e.TICK_S
SAMPLE_BYTES = 2


def place_window(game, width, height):
    """Resizes the window (at the screen's corner, so that it can be read back) and waits."""
    xdotool(game.x, "windowmove", str(game.window), "0", "0")
    xdotool(game.x, "windowsize", str(game.window), str(width), str(height))
    deadline = time.monotonic() + 5
    while game.x.display.size(game.window) != (width, height):
        if time.monotonic() > deadline:
            raise Failure("the window did not take the size %d x %d" % (width, height))
        time.sleep(0.05)


def line_weights_at_sizes(build_dir, x, work_dir, script):
    """Prints and returns, for each of EVEN_SIZES, the weights of the table's one-pixel lines."""
    game = Game(build_dir, x, work_dir, "even", with_sound_device=False)
    results = []
    try:
        game.find_window()
        game.type(TO_FIRST_BET)
        reference = script.last_screen(TO_FIRST_BET)
        width, height, pixels, _ = reference
        lines = line_weight.thin_lines(width, height, pixels)
        if len(lines) < 4:
            raise Failure("even: only %d thin lines on the table to measure" % len(lines))
        for size in EVEN_SIZES:
            place_window(game, *size)
            label = "even-%dx%d" % size
            show_screen(game, reference, [e2e.WHEEL_BOX], cursor_allowed=True, label=label)
            weights = line_weight.line_weights(game.x.display.capture(game.window), width,
                                               height, lines)
            print("     %dx%d: %d one-pixel lines, %.3f to %.3f of a row's height, spread %.1f %%"
                  % (size[0], size[1], len(lines), min(weights), max(weights),
                     100 * line_weight.spread(weights)), flush=True)
            results.append((size, weights))
    finally:
        game.stop()
    return results


def even_picture(build_dir, x, work_dir, script):
    """Every one-pixel line of the table carries the same amount of colour at each size."""
    for (width, height), weights in line_weights_at_sizes(build_dir, x, work_dir, script):
        spread = line_weight.spread(weights)
        if spread > MOST_LINE_SPREAD:
            raise Failure("even %dx%d: the lines' weights spread by %.1f %%: %s"
                          % (width, height, 100 * spread, ["%.3f" % w for w in weights]))


def full_screen_without_window_manager(build_dir, x, work_dir, script):
    """F11 covers the screen with the whole picture between black borders; Alt+Enter goes back."""
    game = Game(build_dir, x, work_dir, "full-screen", with_sound_device=False)
    try:
        game.find_window()
        windowed = x.display.geometry(game.window)
        game.type(TO_FIRST_BET)
        reference = script.last_screen(TO_FIRST_BET)
        show_screen(game, reference, [e2e.WHEEL_BOX], cursor_allowed=True, label="windowed")
        root = x.display.geometry(x.display.root())
        game.key("F11")
        deadline = time.monotonic() + 5
        while x.display.geometry(game.window) != root:
            if time.monotonic() > deadline:
                raise Failure("full screen: the window is %s, the screen %s"
                              % (x.display.geometry(game.window), root))
            time.sleep(0.05)
        # The sampled picture area is the screen's 4:3 part: all of the table must be there.
        show_screen(game, reference, [e2e.WHEEL_BOX], cursor_allowed=True, label="full-screen")
        capture = x.display.capture(game.window)
        ax, ay, aw, ah = e2e.screen_match.picture_area(capture.width, capture.height)
        border_rows = list(range(0, ay)) + list(range(ay + ah, capture.height))
        if not border_rows or any(capture.at(bx, by) != (0, 0, 0)
                                  for by in border_rows for bx in range(0, capture.width, 7)):
            raise Failure("full screen: no black borders around the picture")
        game.key("alt+Return")
        deadline = time.monotonic() + 5
        while x.display.geometry(game.window) != windowed:
            if time.monotonic() > deadline:
                raise Failure("full screen: back as %s, not %s"
                              % (x.display.geometry(game.window), windowed))
            time.sleep(0.05)
        show_screen(game, reference, [e2e.WHEEL_BOX], cursor_allowed=True, label="windowed-again")
    finally:
        game.stop()


def wait_title(game, title):
    deadline = time.monotonic() + 5
    shown = None
    while time.monotonic() < deadline:
        shown = xdotool(game.x, "getwindowname", str(game.window), check=False)
        if shown == title:
            return
        time.sleep(0.05)
    raise Failure("sound switch: the title is %r, not %r" % (shown, title))


def recorded_samples(game):
    return os.path.getsize(game.audio_file) // SAMPLE_BYTES if os.path.exists(game.audio_file) \
        else 0


def sound_switch(build_dir, x, work_dir, script):
    """Alt+M at the music question: the game does not see an M, the title says the sound is off,
    the spin tune is recorded as silence of its own length; Alt+M again and the next one sounds."""
    game = Game(build_dir, x, work_dir, "sound-switch")
    try:
        game.find_window()
        game.type(TO_MUSIC_QUESTION)
        question = script.last_screen(TO_MUSIC_QUESTION)
        show_screen(game, question, [e2e.WHEEL_BOX], label="music-question")
        game.key("alt+m")
        wait_title(game, e2e.WINDOW_TITLE + " (sound off)")
        time.sleep(0.5)
        show_screen(game, question, [e2e.WHEEL_BOX], timeout_s=1, label="still-music-question")
        game.type("m")
        show_screen(game, script.last_screen(TO_MUSIC_QUESTION + "m"), [e2e.WHEEL_BOX],
                    cursor_allowed=True, label="muted-first-bet")
        time.sleep(SPIN_TUNE_S + 1)
        # The recording is written through a buffer: what it holds so far is all muted.
        muted_end = recorded_samples(game)
        muted = e2e.read_recording(game.audio_file)[:muted_end]
        if muted_end < 0.95 * SPIN_TUNE_S * e2e.SAMPLE_RATE_HZ:
            raise Failure("sound switch: %.2f s recorded while muted, the tune takes %.2f s"
                          % (muted_end / e2e.SAMPLE_RATE_HZ, SPIN_TUNE_S))
        if max((abs(v) for v in muted), default=0) > SILENT_LEVEL:
            raise Failure("sound switch: sound was recorded while the sound was off")

        game.key("alt+m")
        wait_title(game, e2e.WINDOW_TITLE)
        round_keys = TO_MUSIC_QUESTION + "m10\n17\nn"
        game.type("10\n17\nn")
        show_screen(game, script.last_screen(round_keys), [e2e.WHEEL_BOX, e2e.SETTLEMENT_FIGURES],
                    label="play-again")
        time.sleep(SPIN_TUNE_S + 1)
        # Ended by a signal as a launcher would, so that the recording is complete.
        stopped_by(game, signal.SIGTERM, 0)
        found, tones = e2e.spin_tunes_heard(e2e.read_recording(game.audio_file)[muted_end:])
        if found != 1:
            raise Failure("sound switch: with the sound back on the spin tune was heard %d "
                          "times; tones: %s" % (found, tones))
        if game.stderr_text():
            raise Failure("sound switch: the game wrote %r" % game.stderr_text())
    finally:
        game.stop()


def stopped_by(game, signal_number, status):
    sent = time.monotonic()
    os.kill(game.process.pid, signal_number)
    got = game.wait_exit(5)
    took = time.monotonic() - sent
    name = signal.Signals(signal_number).name
    if got != status:
        raise Failure("%s: exit status %d, not %d: %s" % (name, got, status, game.stderr_text()))
    if took > STOP_WITHIN_S:
        raise Failure("%s: the game took %.2f s to end" % (name, took))
    return took


def stop_signals(build_dir, x, work_dir, script):
    """SIGINT at the first question and SIGHUP while a tune plays end the game as closing the
    window does; SIGTERM with the error box up ends it with status 1 and takes the box down."""
    game = Game(build_dir, x, work_dir, "sigint")
    try:
        game.find_window()
        show_screen(game, script.last_screen(""), [e2e.WHEEL_BOX], label="sigint-welcome")
        took = stopped_by(game, signal.SIGINT, 0)
    finally:
        game.stop()
    print("     SIGINT at the first question: ended in %.2f s" % took)

    game = Game(build_dir, x, work_dir, "sighup")
    try:
        game.find_window()
        game.type(TO_MUSIC_QUESTION + "m")
        deadline = time.monotonic() + 10
        while max((abs(v) for v in e2e.read_recording(game.audio_file)[-4800:]
                   if os.path.exists(game.audio_file)), default=0) == 0:
            if time.monotonic() > deadline:
                raise Failure("SIGHUP: the spin tune never started")
            time.sleep(0.05)
        took = stopped_by(game, signal.SIGHUP, 0)
    finally:
        game.stop()
    print("     SIGHUP while the spin tune plays: ended in %.2f s" % took)

    empty = os.path.join(work_dir, "no-pictures-signal")
    os.makedirs(empty)
    game = Game(build_dir, x, work_dir, "sigterm-box", cwd=empty)
    try:
        box = e2e.error_box(game, x, "SIGTERM")
        took = stopped_by(game, signal.SIGTERM, 1)
        deadline = time.monotonic() + STOP_WITHIN_S
        while any(w[0] == box[0] for w in x.display.top_windows()):
            if time.monotonic() > deadline:
                raise Failure("SIGTERM: the error box stayed on the screen")
            time.sleep(0.05)
    finally:
        game.stop()
    print("     SIGTERM with the error box up: ended in %.2f s" % took)


def without_sound_device(build_dir, x, work_dir, script):
    """SDL's own choice of sound system, none of which finds a device: one line, nothing else."""
    empty_config = os.path.join(work_dir, "no-sound.conf")
    open(empty_config, "w").close()
    runtime = os.path.join(work_dir, "no-sound-runtime")
    os.makedirs(runtime, mode=0o700)
    nowhere = {"SDL_AUDIODRIVER": None, "AUDIODEV": None, "ALSA_CONFIG_PATH": empty_config,
               "XDG_RUNTIME_DIR": runtime, "PULSE_SERVER": "unix:" + os.path.join(runtime, "none"),
               "PIPEWIRE_REMOTE": os.path.join(runtime, "none"), "JACK_NO_START_SERVER": "1"}
    game = Game(build_dir, x, work_dir, "no-sound", with_sound_device=False,
                env_changes=nowhere)
    try:
        game.find_window()
        show_screen(game, script.last_screen(""), [e2e.WHEEL_BOX], label="no-sound-welcome")
        stopped_by(game, signal.SIGTERM, 0)
        lines = game.stderr_text().splitlines(keepends=True)
        if len(lines) != 1 or not (lines[0].startswith("roulette: no sound device (") and
                                   lines[0].endswith("; playing without sound\n")):
            raise Failure("no sound device: standard error was %r" % "".join(lines))
    finally:
        game.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = os.path.abspath(sys.argv[1])
    work_dir = tempfile.mkdtemp(prefix="quorva-window-host-")
    with e2e.VirtualX() as x:
        script = e2e.ScriptReference(build_dir, work_dir)
        checks = (even_picture, full_screen_without_window_manager, sound_switch, stop_signals,
                  without_sound_device)
        return e2e.run_checks(checks, work_dir, lambda check: check(build_dir, x, work_dir, script))


if __name__ == "__main__":
    sys.exit(main())
