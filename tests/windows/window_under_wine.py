#!/usr/bin/env python3
"""The Windows window game (roulette.exe) under wine in a virtual X server, checked as the Linux
window is: the Overview round typed with real X key events and compared screen by screen with
roulette-script.exe (the wheel box aside), the spin tune's pitches from SDL's disk audio driver,
closing the window, and a missing picture file named in the error box. The game lies in a folder
named beyond ASCII with its pictures, as unpacked from the zip, and is started from another
folder, as a shortcut may start it: it must find its pictures beside itself.

Usage: window_under_wine.py BUILD_DIR   (a build of the windows preset)"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))

import window_end_to_end as window  # noqa: E402

PICTURES = ("board.GRH", "wheel1.GRH", "wheel2.GRH")
GAME_FOLDER = "Spiele ☘ Rülette"
# Without a window manager on the test display, wine's X driver waits two seconds for one to
# withdraw each window it unmaps, so a closed window takes that much longer to end the game, and
# the error box (a second window) twice that.
WINE_UNMAP_WAIT_S = 2.0
# It does not follow a resize made from outside: the window keeps drawing at its old size. And
# it takes the frame a window manager would add out of the window's size (960 x 720 becomes
# 921 x 690), a size of no whole scale at which the 80-column closing notice's edges are blended
# and cannot be compared pixel for pixel; the round's graphics screens still are.
RESIZED_FROM_OUTSIDE = False
NOTICE_SAMPLED_EXACTLY = False
BOX_TIMEOUT_S = 15


class WineGame(window.Game):
    """The window check's game, as roulette.exe under the build's wine-run; `cwd` is where it is
    started from. A `cwd` given for a check is a folder of its own: the program is copied there
    alone, so that it finds no pictures beside it."""

    build_dir = None
    program_dir = None  # the game's folder, with its pictures

    def __init__(self, build_dir, x, work_dir, name, cwd=None, **options):
        program = os.path.join(self.program_dir, "roulette.exe")
        if cwd is not None:
            shutil.copy(program, cwd)
            program = os.path.join(cwd, "roulette.exe")
        self.program = program
        super().__init__(build_dir, x, work_dir, name, cwd=cwd or work_dir, **options)

    def popen(self, env, cwd):
        return subprocess.Popen([os.path.join(self.build_dir, "wine-run"), self.program], cwd=cwd,
                                env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=self.stderr)


class WineOnDisplay:
    """wine's session with its desktop on the virtual X server: the desktop process that the
    session's first window starts keeps the display it was started with, so a session begun by
    other tests without one cannot show a window. The session is begun anew on the display (the
    window checks run alone), and ended afterwards, so that no later test meets a desktop whose
    display has gone."""

    def __init__(self, build_dir, x):
        self.wine_run = os.path.join(build_dir, "wine-run")
        self.env = dict(os.environ, DISPLAY=x.name)

    def __enter__(self):
        subprocess.run([self.wine_run, "--stop"], check=True)
        subprocess.run([self.wine_run, "--start"], env=self.env, check=True)
        return self

    def __exit__(self, *exc):
        subprocess.run([self.wine_run, "--stop"], check=True)


def wine_error_box(game, x, label):
    """The error box under wine: the other window titled as the game (wine keeps hidden helper
    windows of its own beside them on the root, which the Linux check's rule would take)."""
    game_window = game.find_window()
    deadline = time.monotonic() + BOX_TIMEOUT_S
    while time.monotonic() < deadline:
        found = window.xdotool(x, "search", "--name", "^%s$" % window.WINDOW_TITLE, check=False)
        boxes = [int(w) for w in found.split() if int(w) != game_window]
        if boxes:
            return (boxes[0], window.WINDOW_TITLE) + tuple(x.display.geometry(boxes[0]))
        time.sleep(0.1)
    raise window.Failure("%s: no message box appeared" % label)


def script_reference_dir(build_dir, work_dir):
    """A folder that looks like a Linux build to the window check's script reference: the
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


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = os.path.abspath(sys.argv[1])
    work_dir = tempfile.mkdtemp(prefix="quorva-wine-window-")
    WineGame.build_dir = build_dir
    WineGame.program_dir = os.path.join(work_dir, GAME_FOLDER)
    os.makedirs(WineGame.program_dir)
    for name in ("roulette.exe",) + PICTURES:
        shutil.copy(os.path.join(build_dir, name), WineGame.program_dir)
    window.Game = WineGame
    window.CLOSE_LIMIT_S += WINE_UNMAP_WAIT_S
    window.BOX_CLOSE_LIMIT_S += 2 * WINE_UNMAP_WAIT_S
    window.RESIZED_FROM_OUTSIDE = RESIZED_FROM_OUTSIDE
    window.NOTICE_SAMPLED_EXACTLY = NOTICE_SAMPLED_EXACTLY
    window.error_box = wine_error_box
    reference = script_reference_dir(build_dir, work_dir)
    with window.VirtualX() as x, WineOnDisplay(build_dir, x):
        script = window.ScriptReference(reference, work_dir)
        checks = (window.play_and_quit, window.close_window, window.missing_pictures)
        return window.run_checks(checks, work_dir,
                                 lambda check: check(build_dir, x, work_dir, script))


if __name__ == "__main__":
    sys.exit(main())
