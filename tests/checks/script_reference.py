"""What the script host shows and plays for a list of keys (and winning numbers): its last
snapshot is where it waits, and its event list holds the tunes the same keys play."""

import os
import subprocess

from named_checks import Failure
from pngread import read_png
from tone_reader import tones_of_events


class ScriptReference:
    def __init__(self, build_dir, work_dir):
        self.build_dir = build_dir
        self.work_dir = work_dir
        self.count = 0

    def _run(self, keys, numbers, *outputs):
        self.count += 1
        run_dir = os.path.join(self.work_dir, "script-%02d" % self.count)
        os.makedirs(run_dir)
        keys_file = os.path.join(run_dir, "keys.txt")
        with open(keys_file, "w") as f:
            f.write(keys)
        command = [os.path.join(self.build_dir, "roulette-script"), "--dir", self.build_dir,
                   "--keys", keys_file]
        for flag in outputs:
            command += [flag, os.path.join(run_dir, flag.lstrip("-"))]
        if numbers:
            command += ["--numbers", numbers]
        if "--screens" in outputs:
            os.makedirs(os.path.join(run_dir, "screens"))
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        return run_dir

    def last_screen(self, keys, numbers=None):
        """(width, height, pixels, text lines) of the screen the script ends on."""
        screens = os.path.join(self._run(keys, numbers, "--screens"), "screens")
        names = sorted(n for n in os.listdir(screens) if n.endswith(".png"))
        if not names:
            raise Failure("the script host wrote no screen for keys %r" % keys)
        base = os.path.join(screens, names[-1][:-4])
        width, height, pixels = read_png(base + ".png")
        with open(base + ".txt") as f:
            text = f.read().split("\n")
        return width, height, pixels, text

    def events(self, keys, numbers=None):
        """The lines of the script's event list for the keys."""
        events = os.path.join(self._run(keys, numbers, "--events"), "events")
        if not os.path.exists(events):
            raise Failure("the script host wrote no events for keys %r" % keys)
        with open(events) as f:
            return f.read().splitlines()

    def tones(self, keys, numbers=None):
        """The tones the keys play, as tone_reader.Tone in playing order."""
        return tones_of_events(self.events(keys, numbers))
