#!/usr/bin/env python3
"""The window host's own behaviour under a virtual X server without a window manager, driven with
real X key events and real signals: the picture scaled evenly at several window sizes, full screen
showing the whole picture, Alt+M switching the sound off and on, the stop signals (also while the
error box is up), a start without a sound device that says so in one line, and the X server
killed under the game. Each check is a ctest of its own (named_checks runs them).

Usage: window_host_checks.py BUILD_DIR [--check NAME] [--list]"""

import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import line_weight  # noqa: E402
import window_game  # noqa: E402
from window_game import (WHEEL_BOX, Failure, Game, hear_tones, named_checks, place_window,  # noqa: E402
                         poll, read_recording, show_screen, window_checks, xdotool)
import tone_reader  # noqa: E402

# No instructions, the first colour scheme, no music: the first bet.
TO_FIRST_BET = "nan"
# The same with music: the spin tune plays while the wheel turns.
TO_MUSIC_QUESTION = "na"
EVEN_SIZES = ((960, 720), (1120, 840), (760, 570))
MOST_LINE_SPREAD = 0.05
STOP_WITHIN_S = 1.0
SILENT_LEVEL = 0
# The last tenth of a second recorded: whether a tune is sounding now.
LAST_BLOCK_SAMPLES = 4800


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
            show_screen(game, reference, [WHEEL_BOX], cursor_allowed=True, label=label)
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
        show_screen(game, reference, [WHEEL_BOX], cursor_allowed=True, label="windowed")
        root = x.display.geometry(x.display.root())
        game.key("F11")
        deadline = time.monotonic() + 5
        while x.display.geometry(game.window) != root:
            if time.monotonic() > deadline:
                raise Failure("full screen: the window is %s, the screen %s"
                              % (x.display.geometry(game.window), root))
            time.sleep(0.05)
        # The sampled picture area is the screen's 4:3 part: all of the table must be there.
        show_screen(game, reference, [WHEEL_BOX], cursor_allowed=True, label="full-screen")
        capture = x.display.capture(game.window)
        ax, ay, aw, ah = window_game.screen_match.picture_area(capture.width, capture.height)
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
        show_screen(game, reference, [WHEEL_BOX], cursor_allowed=True, label="windowed-again")
    finally:
        game.stop()


def wait_title(game, title):
    poll(lambda: xdotool(game.x, "getwindowname", str(game.window), check=False) == title, 5,
         lambda: "sound switch: the title is %r, not %r"
         % (xdotool(game.x, "getwindowname", str(game.window), check=False), title))


def sound_switch(build_dir, x, work_dir, script):
    """Alt+M at the music question: the game does not see an M, the title says the sound is off,
    the spin tune is recorded as silence of its own length; Alt+M again and the round's spin tune
    sounds as the script lists it."""
    game = Game(build_dir, x, work_dir, "sound-switch")
    try:
        game.find_window()
        game.type(TO_MUSIC_QUESTION)
        question = script.last_screen(TO_MUSIC_QUESTION)
        show_screen(game, question, [WHEEL_BOX], label="music-question")
        game.key("alt+m")
        wait_title(game, window_game.WINDOW_TITLE + " (sound off)")
        # Had the game taken an M, the one typed next would stand in the first bet's line.
        show_screen(game, question, [WHEEL_BOX], label="still-music-question")
        round_keys = TO_MUSIC_QUESTION + "m10\n17\nn"
        # All that sounds up to the first bet is the spin tune, which the round plays again.
        spin_events = script.events(TO_MUSIC_QUESTION + "m")
        spin_tune = tone_reader.tones_of_events(spin_events)
        muted_from = len(read_recording(game.audio_file))
        game.type("m")
        show_screen(game, script.last_screen(TO_MUSIC_QUESTION + "m"), [WHEEL_BOX],
                    cursor_allowed=True, label="muted-first-bet")
        # The speaker renders only while it holds something: the muted tune must leave its own
        # length of silence in the recording, short of at most the two buffers that the sound
        # driver has not written out yet.
        muted_end = muted_from + round(tone_reader.sounding_ticks(spin_events) *
                                       tone_reader.TICK_S * window_game.SAMPLE_RATE_HZ)
        muted_end -= window_game.SOUND_BUFFER_SAMPLES
        poll(lambda: len(read_recording(game.audio_file)) >= muted_end,
             window_game.RECORDING_STALL_S,
             lambda: "sound switch: %d samples recorded, the muted tune needs %d"
             % (len(read_recording(game.audio_file)), muted_end))
        if max(map(abs, read_recording(game.audio_file)[muted_from:muted_end])) > SILENT_LEVEL:
            raise Failure("sound switch: sound was recorded while the sound was off")

        game.key("alt+m")
        wait_title(game, window_game.WINDOW_TITLE)
        game.type("10\n17\nn")
        show_screen(game, script.last_screen(round_keys),
                    [WHEEL_BOX, window_game.SETTLEMENT_FIGURES], label="play-again")
        hear_tones(game, spin_tune, "sound switched back on", skip_samples=muted_end)
        # Ended by a signal as a launcher would.
        stopped_by(game, signal.SIGTERM, 0, within_s=None)
        if game.stderr_text():
            raise Failure("sound switch: the game wrote %r" % game.stderr_text())
    finally:
        game.stop()


def stopped_by(game, signal_number, status, within_s=STOP_WITHIN_S):
    """Sends the signal and checks the status, and the time it took unless `within_s` is None
    (such checks run alone, as the load of other tests would slow the game down)."""
    sent = time.monotonic()
    os.kill(game.process.pid, signal_number)
    got = game.wait_exit(5)
    took = time.monotonic() - sent
    name = signal.Signals(signal_number).name
    if got != status:
        raise Failure("%s: exit status %d, not %d: %s" % (name, got, status, game.stderr_text()))
    if within_s is not None and took > within_s:
        raise Failure("%s: the game took %.2f s to end" % (name, took))
    print("     %s: ended in %.2f s" % (name, took), flush=True)


def sigint_at_the_first_question(build_dir, x, work_dir, script):
    """SIGINT ends the game as closing the window does: status 0."""
    game = Game(build_dir, x, work_dir, "sigint")
    try:
        game.find_window()
        show_screen(game, script.last_screen(""), [WHEEL_BOX], label="sigint-welcome")
        stopped_by(game, signal.SIGINT, 0)
    finally:
        game.stop()


def sighup_while_a_tune_plays(build_dir, x, work_dir, script):
    """SIGHUP once the spin tune is heard (not merely queued): status 0, within the second."""
    game = Game(build_dir, x, work_dir, "sighup")
    try:
        game.find_window()
        game.type(TO_MUSIC_QUESTION + "m")
        poll(lambda: max(map(abs, read_recording(game.audio_file)[-LAST_BLOCK_SAMPLES:]),
                         default=0) > SILENT_LEVEL, 15, "SIGHUP: the spin tune never started")
        stopped_by(game, signal.SIGHUP, 0)
    finally:
        game.stop()


def sigterm_with_the_error_box_up(build_dir, x, work_dir, script):
    """SIGTERM while the error box is up ends the game with status 1 and takes the box down."""
    empty = os.path.join(work_dir, "no-pictures-signal")
    os.makedirs(empty)
    game = Game(build_dir, x, work_dir, "sigterm-box", cwd=empty)
    try:
        box = game.error_box("SIGTERM")
        stopped_by(game, signal.SIGTERM, 1)
        poll(lambda: all(w[0] != box[0] for w in x.display.top_windows()), STOP_WITHIN_S,
             "SIGTERM: the error box stayed on the screen")
    finally:
        game.stop()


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
        show_screen(game, script.last_screen(""), [WHEEL_BOX], label="no-sound-welcome")
        stopped_by(game, signal.SIGTERM, 0, within_s=None)
        lines = game.stderr_text().splitlines(keepends=True)
        if len(lines) != 1 or not (lines[0].startswith("roulette: no sound device (") and
                                   lines[0].endswith("; playing without sound\n")):
            raise Failure("no sound device: standard error was %r" % "".join(lines))
    finally:
        game.stop()


class BareX:
    """An X server of the check's own, which it may kill: no connection of the test's stays open
    to it, since Xlib would end the test when it goes."""

    def __init__(self):
        self.process, self.name = window_game.start_xvfb("1024x768x24")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def display_goes(build_dir, x, work_dir, script):
    """The X server killed under the game: one line of the game's own, status 1, and the game
    gone within a second; without any display, none of the libraries' lines either."""
    own_x = BareX()
    try:
        game = Game(build_dir, own_x, work_dir, "display-goes")
        try:
            game.find_window()
            own_x.stop()
            took = time.monotonic()
            status = game.wait_exit(5)
            took = time.monotonic() - took
            if status != 1 or game.stderr_text() != "roulette: the display went away\n":
                raise Failure("display gone: status %d, standard error %r"
                              % (status, game.stderr_text()))
            if took > STOP_WITHIN_S:
                raise Failure("display gone: the game took %.2f s to end" % took)
        finally:
            game.stop()
    finally:
        own_x.stop()
    print("     X server killed: ended in %.2f s with its own line" % took)

    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR") and
           not k.startswith("SDL_")}
    run = subprocess.run([os.path.join(build_dir, "roulette"), "--window"], env=env,
                         cwd=build_dir, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, timeout=30)
    lines = run.stderr.splitlines(keepends=True)
    if run.returncode != 1 or len(lines) != 1 or not lines[0].startswith("roulette: cannot start:"):
        raise Failure("no display: status %d, standard error %r" % (run.returncode, run.stderr))


CHECKS = (even_picture, full_screen_without_window_manager, sound_switch,
          sigint_at_the_first_question, sighup_while_a_tune_plays, sigterm_with_the_error_box_up,
          without_sound_device, display_goes)

if __name__ == "__main__":
    sys.exit(named_checks.main(__doc__, CHECKS, window_checks, "window-host"))
