"""The game in a pane of a private tmux server, driven with `send-keys` and read back with
`capture-pane -e`: the pane's cells with their characters, colours and blinking."""

import os
import re
import shlex
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checks"))

from named_checks import Failure  # noqa: E402

ESCAPE_SEQUENCE = re.compile(r"\x1b\[([0-9;:]*)m")


class Cell:
    __slots__ = ("ch", "fg", "bg", "blink")

    def __init__(self, ch, fg, bg, blink):
        self.ch, self.fg, self.bg, self.blink = ch, fg, bg, blink


def xterm_256(index):
    """The RGB of an entry of the 256-colour palette (16..255) as xterm defines it."""
    if index >= 232:
        level = 8 + (index - 232) * 10
        return (level, level, level)
    levels = (0, 95, 135, 175, 215, 255)
    cube = index - 16
    return (levels[cube // 36], levels[cube // 6 % 6], levels[cube % 6])


def nearest_256(rgb):
    """The entry of the 256-colour palette (16..255) nearest to `rgb`, as the game picks it."""
    best = min(range(16, 256),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(rgb, xterm_256(i))))
    return xterm_256(best)


def _apply_sgr(parameters, state):
    values = [int(p) if p else 0 for p in parameters.replace(":", ";").split(";")] or [0]
    i = 0
    while i < len(values):
        v = values[i]
        if v == 0:
            state.update(fg=None, bg=None, blink=False)
        elif v == 5:
            state["blink"] = True
        elif v == 25:
            state["blink"] = False
        elif v in (38, 48) and i + 1 < len(values):
            key = "fg" if v == 38 else "bg"
            if values[i + 1] == 2 and i + 4 < len(values):
                state[key] = tuple(values[i + 2: i + 5])
                i += 4
            elif values[i + 1] == 5 and i + 2 < len(values):
                state[key] = xterm_256(values[i + 2])
                i += 2
        elif v == 39:
            state["fg"] = None
        elif v == 49:
            state["bg"] = None
        i += 1


def decode_capture(text, columns, rows):
    """The rows of cells of `capture-pane -e -N` output; cells it leaves out are blank and in
    the terminal's own colours (None). The attributes carry on from line to line, as the output
    is meant to be printed."""
    grid = []
    state = {"fg": None, "bg": None, "blink": False}
    for line in text.split("\n")[:rows]:
        row = []
        pos = 0
        while pos < len(line):
            match = ESCAPE_SEQUENCE.match(line, pos)
            if match:
                _apply_sgr(match.group(1), state)
                pos = match.end()
                continue
            if line[pos] == "\x1b":  # another sequence: skip it whole
                end = pos + 1
                while end < len(line) and not line[end].isalpha():
                    end += 1
                pos = end + 1
                continue
            row.append(Cell(line[pos], state["fg"], state["bg"], state["blink"]))
            pos += 1
        row.extend(Cell(" ", None, None, False) for _ in range(columns - len(row)))
        grid.append(row[:columns])
    while len(grid) < rows:
        grid.append([Cell(" ", None, None, False) for _ in range(columns)])
    return grid


def text_of(grid, first_row, last_row, first_column, last_column):
    """The characters of a block of cells, rows and columns from 1, one line per row."""
    return ["".join(c.ch for c in grid[r - 1][first_column - 1: last_column])
            for r in range(first_row, last_row + 1)]


class TmuxServer:
    """A tmux server of this run alone, on its own socket, with no configuration read."""

    def __init__(self, work_dir):
        self.socket = os.path.join(work_dir, "tmux.socket")

    def run(self, *args, check=True):
        result = subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args],
                                capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise Failure("tmux %s: %s" % (" ".join(args[:2]), result.stderr.strip()))
        return result.stdout

    def __enter__(self):
        # Started once and kept when its last session goes: a server that exits with its last
        # session races the next check's new-session ("server exited unexpectedly").
        self.run("start-server", ";", "set-option", "-s", "exit-empty", "off")
        return self

    def __exit__(self, *exc):
        self.run("kill-server", check=False)


# Writes its id to argv[1], takes a process group of its own into the terminal's foreground and
# becomes the command that follows.
JOB_OF_ITS_OWN = shlex.quote(sys.executable) + " -c " + shlex.quote(
    "import os, signal, sys\n"
    "with open(sys.argv[1], 'w') as f: f.write(str(os.getpid()))\n"
    "os.setpgid(0, 0)\n"
    "signal.signal(signal.SIGTTOU, signal.SIG_IGN)\n"
    "os.tcsetpgrp(0, os.getpgrp())\n"
    "signal.signal(signal.SIGTTOU, signal.SIG_DFL)\n"
    "os.execvp(sys.argv[2], sys.argv[2:])")

# The pane as a terminal given back shows it: the normal screen, the cursor, wrapping.
RESTORED_FLAGS = {"alternate screen": False, "cursor shown": True, "wrapping": True}


class PaneGame:
    """One run of a command in a pane of `columns` x `rows`: the terminal's modes are noted before
    it starts and after it ends, with its exit status and its process id."""

    def __init__(self, server, work_dir, name, command, columns, rows, env=None, cwd=None,
                 own_job=False):
        self.server = server
        self.name = name
        self.columns, self.rows = columns, rows
        base = os.path.join(work_dir, name)
        self.files = {k: base + "." + k for k in ("pid", "status", "before", "after")}
        for path in self.files.values():
            if os.path.exists(path):
                os.remove(path)
        settings = " ".join("%s=%s" % (k, shlex.quote(v)) for k, v in (env or {}).items())
        f = {k: shlex.quote(v) for k, v in self.files.items()}
        # The inner process writes its id and becomes the game, so the id is the game's. As its
        # own job it is put in a process group of its own, in the terminal's foreground, as a
        # shell with job control does: only then can it be stopped (the kernel does not stop a
        # process group that no shell could continue).
        becomes_game = JOB_OF_ITS_OWN if own_job else "sh -c 'echo $$ > \"$0\"; exec \"$@\"'"
        wrapper = (
            "stty -g > {before}; "
            "env -u DISPLAY -u WAYLAND_DISPLAY {settings} {becomes_game} {pid} {command}; "
            "echo $? > {status}.part; stty -g > {after}; mv {status}.part {status}; "
            "exec sleep 600").format(settings=settings, command=command,
                                     becomes_game=becomes_game, **f)
        server.run("new-session", "-d", "-s", name, "-x", str(columns), "-y", str(rows),
                   "-c", cwd or work_dir, wrapper)
        self.started_at = time.monotonic()

    def pid(self, timeout_s=10):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            try:
                with open(self.files["pid"]) as f:
                    return int(f.read())
            except (OSError, ValueError):
                time.sleep(0.02)
        raise Failure("%s: the game never started" % self.name)

    def keys(self, *names):
        """tmux key names (Enter, Left, F1, C-Left, ...), each sent as that key."""
        for name in names:
            self.server.run("send-keys", "-t", self.name, name)

    def type(self, text):
        """Each character as typed; a line feed is Enter."""
        for i, piece in enumerate(text.split("\n")):
            if i > 0:
                self.keys("Enter")
            if piece:
                self.server.run("send-keys", "-t", self.name, "-l", piece)

    def resize(self, columns, rows):
        self.server.run("resize-window", "-t", self.name, "-x", str(columns), "-y", str(rows))
        self.columns, self.rows = columns, rows

    def capture(self):
        text = self.server.run("capture-pane", "-p", "-e", "-N", "-t", self.name)
        return decode_capture(text, self.columns, self.rows)

    def plain_lines(self):
        return self.server.run("capture-pane", "-p", "-t", self.name).split("\n")

    def pane_flags(self):
        """Whether the pane shows the alternate screen, and its cursor and wrapping modes."""
        out = self.server.run("display-message", "-p", "-t", self.name,
                              "#{alternate_on} #{cursor_flag} #{wrap_flag}")
        alternate, cursor, wrap = out.split()
        return {"alternate screen": alternate == "1", "cursor shown": cursor == "1",
                "wrapping": wrap == "1"}

    def status(self):
        try:
            with open(self.files["status"]) as f:
                return int(f.read())
        except (OSError, ValueError):
            return None

    def wait_exit(self, timeout_s):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            status = self.status()
            if status is not None:
                return status
            time.sleep(0.02)
        raise Failure("%s: the game did not end within %.1f s" % (self.name, timeout_s))

    def check_terminal_restored(self):
        with open(self.files["after"]) as f:
            self._check_modes(f.read())
        flags = self.pane_flags()
        if flags != RESTORED_FLAGS:
            raise Failure("%s: after the game the pane has %s" % (self.name, flags))

    def check_modes_as_before(self):
        """The pane's terminal modes now, read from outside while the game runs or is stopped."""
        tty = self.server.run("display-message", "-p", "-t", self.name, "#{pane_tty}").strip()
        self._check_modes(subprocess.run(["stty", "-g", "-F", tty], capture_output=True, text=True,
                                         check=True).stdout)

    def _check_modes(self, now):
        with open(self.files["before"]) as f:
            before = f.read()
        if before.strip() != now.strip():
            raise Failure("%s: the terminal's modes changed: %s -> %s"
                          % (self.name, before.strip(), now.strip()))

    def stop(self):
        self.server.run("kill-session", "-t", self.name, check=False)
