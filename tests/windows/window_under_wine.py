#!/usr/bin/env python3
"""The Windows window game (roulette.exe) under wine in a virtual X server, checked by the Linux
window's own checks: the round typed with real X key events and compared screen by screen with
roulette-script.exe (the wheel box aside), its tunes as roulette-script.exe lists them, heard from
SDL's disk audio driver; closing the window; and a missing picture file named in the error box.
The game lies in a folder named beyond ASCII with its pictures, as unpacked from the zip, and is
started from another folder, as a shortcut may start it: it must find its pictures beside itself.
Each check is a ctest of its own (named_checks runs them).

Usage: window_under_wine.py BUILD_DIR [--check NAME] [--list]   (a build of the windows preset)"""

import contextlib
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))

import window_end_to_end as shared  # noqa: E402
import window_game  # noqa: E402
from window_game import WINDOW_TITLE, Failure, ScriptReference, VirtualX, poll, xdotool  # noqa: E402

PICTURES = ("board.GRH", "wheel1.GRH", "wheel2.GRH")
GAME_FOLDER = "Spiele ☘ Rülette"
# Without a window manager on the test display, wine's X driver waits two seconds for one to
# withdraw each window it unmaps, so a closed window takes that much longer to end the game, and
# the error box (a second window) twice that.
WINE_UNMAP_WAIT_S = 2.0
BOX_TIMEOUT_S = 15


def window_prefix(build_dir):
    """The wine prefix of the window checks, apart from the one the other tests share: a check
    ends its session (see WineOnDisplay), which would end theirs."""
    return os.path.join(build_dir, "wine-window")


class WineGame(window_game.Game):
    """The shared checks' game as roulette.exe under the build's wine-run. A `cwd` given for a
    check is a folder of its own: the program is copied there alone, so that it finds no pictures
    beside it."""

    # wine takes the frame a window manager would add out of the window's size (960 x 720 becomes
    # 921 x 690), a size of no whole scale at which the 80-column closing notice's edges are
    # blended; the round's graphics screens still sample exactly.
    notice_sampled_exactly = False
    close_within_s = window_game.Game.close_within_s + WINE_UNMAP_WAIT_S
    box_close_within_s = window_game.Game.box_close_within_s + 2 * WINE_UNMAP_WAIT_S
    program_dir = None  # the game's folder, with its pictures

    def __init__(self, build_dir, x, work_dir, name, cwd=None, **options):
        self.program = os.path.join(self.program_dir, "roulette.exe")
        if cwd is not None:
            shutil.copy(self.program, cwd)
            self.program = os.path.join(cwd, "roulette.exe")
        super().__init__(build_dir, x, work_dir, name, cwd=cwd or work_dir, **options)

    def popen(self, env, cwd):
        env = dict(env, QUORVA_WINE_PREFIX=window_prefix(self.build_dir))
        return subprocess.Popen([os.path.join(self.build_dir, "wine-run"), self.program], cwd=cwd,
                                env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=self.stderr)

    def error_box(self, label):
        """The other window titled as the game: wine keeps hidden helper windows of its own on
        the root beside them, which the Linux rule would take."""
        game_window = self.find_window()

        def box():
            found = xdotool(self.x, "search", "--name", "^%s$" % WINDOW_TITLE, check=False)
            boxes = [int(w) for w in found.split() if int(w) != game_window]
            return boxes and (boxes[0], WINDOW_TITLE) + tuple(self.x.display.geometry(boxes[0]))

        return poll(box, BOX_TIMEOUT_S, "%s: no message box appeared" % label, interval_s=0.1)


class WineOnDisplay:
    """wine's session of the window checks with its desktop on the virtual X server: the desktop
    process that the session's first window starts keeps the display it was started with, so the
    session is begun anew on this check's display, and ended afterwards, so that the next check
    meets no desktop whose display has gone."""

    def __init__(self, build_dir, x):
        self.wine_run = os.path.join(build_dir, "wine-run")
        self.env = dict(os.environ, DISPLAY=x.name, QUORVA_WINE_PREFIX=window_prefix(build_dir))

    def __enter__(self):
        subprocess.run([self.wine_run, "--stop"], env=self.env, check=True)
        subprocess.run([self.wine_run, "--start"], env=self.env, check=True)
        return self

    def __exit__(self, *exc):
        subprocess.run([self.wine_run, "--stop"], env=self.env, check=True)


def script_reference_dir(build_dir, work_dir):
    """A folder that looks like a Linux build to the shared checks' script reference: the
    pictures, and a roulette-script that runs roulette-script.exe under wine."""
    reference = os.path.join(work_dir, "reference")
    os.makedirs(reference)
    for name in PICTURES:
        os.symlink(os.path.join(build_dir, name), os.path.join(reference, name))
    wrapper = os.path.join(reference, "roulette-script")
    with open(wrapper, "w") as f:
        f.write('#!/bin/sh\nexec "%s" "%s" "$@"\n' % (os.path.join(build_dir, "wine-run"),
                                                      os.path.join(build_dir, "roulette-script.exe")))
    os.chmod(wrapper, 0o755)
    return reference


@contextlib.contextmanager
def wine_window_checks(build_dir, work_dir):
    """For named_checks: the game's folder, a private X server and wine's session on it, then each
    shared check called as the Linux window's are, starting roulette.exe."""
    build_dir = os.path.abspath(build_dir)
    WineGame.program_dir = os.path.join(work_dir, GAME_FOLDER)
    os.makedirs(WineGame.program_dir)
    for name in ("roulette.exe",) + PICTURES:
        shutil.copy(os.path.join(build_dir, name), WineGame.program_dir)
    shared.Game = WineGame  # the game the shared checks start
    script = ScriptReference(script_reference_dir(build_dir, work_dir), work_dir)
    try:
        with VirtualX() as x, WineOnDisplay(build_dir, x):
            yield lambda check: check(build_dir, x, work_dir, script)
    except subprocess.CalledProcessError as e:
        raise Failure("wine's session: %s" % e) from e


# The Linux window's checks but two: resizing from outside (wine with no window manager keeps
# drawing at the old size) and the start without a display (wine's X driver is the one to complain).
CHECKS = (shared.play_and_quit, shared.close_window, shared.missing_pictures)

if __name__ == "__main__":
    sys.exit(window_game.named_checks.main(__doc__, CHECKS, wine_window_checks, "wine-window"))
