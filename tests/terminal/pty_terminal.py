"""The game on a pseudo-terminal of its own: every byte it sends is kept with the time it came,
the terminal's answers (device attributes) are given as a chosen terminal would give them, and a
small sixel terminal paints what it is sent, to read the picture back."""

import fcntl
import os
import pty
import re
import select
import signal
import struct
import termios
import threading
import time

DEVICE_ATTRIBUTES_QUERY = b"\x1b[c"
SIXEL_ANSWER = b"\x1b[?62;4;22c"  # a VT340-like terminal: sixel graphics among its attributes


class PtyGame:
    """`roulette --terminal` on the slave side of a pseudo-terminal of `columns` x `rows` cells
    of `cell_px` pixels, run from the build directory."""

    def __init__(self, build_dir, columns, rows, cell_px=(0, 0), sixel=False, env=None,
                 args=(), window_px=None, answers=None):
        """`window_px`: the window's size in pixels as told, instead of whole cells of `cell_px`;
        `answers`: what the terminal answers to the device attributes query instead."""
        self.master, slave = pty.openpty()
        width_px, height_px = window_px or (columns * cell_px[0], rows * cell_px[1])
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, width_px,
                                                           height_px))
        settings = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        settings.update(TERM="xterm-256color", COLORTERM="truecolor", SDL_AUDIODRIVER="none")
        settings.update(env or {})
        self.pid = os.fork()
        if self.pid == 0:
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            os.chdir(build_dir)
            os.execve(os.path.join(build_dir, "roulette"), ["roulette", "--terminal", *args], settings)
        os.close(slave)
        self.answers = answers if answers is not None else (SIXEL_ANSWER if sixel else None)
        self.chunks = []  # (time, bytes)
        self.lock = threading.Lock()
        self.running = True
        self.exit_status = None
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while self.running:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if not ready:
                continue
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return  # the game has ended and closed its side
            if not data:
                return
            with self.lock:
                self.chunks.append((time.monotonic(), data))
            if self.answers and DEVICE_ATTRIBUTES_QUERY in data:
                os.write(self.master, self.answers)

    def canonical(self):
        """Whether the terminal is in its line mode with echo, as a shell leaves it (the master
        side reads the pseudo-terminal's modes)."""
        lflag = termios.tcgetattr(self.master)[3]
        return bool(lflag & termios.ICANON) and bool(lflag & termios.ECHO)

    def send(self, keys):
        os.write(self.master, keys)

    def output(self):
        with self.lock:
            return b"".join(data for _, data in self.chunks)

    def bytes_between(self, start, end):
        with self.lock:
            return sum(len(d) for t, d in self.chunks if start <= t < end)

    def last_output(self):
        with self.lock:
            return self.chunks[-1][0] if self.chunks else 0.0

    def cpu_seconds(self, thread=None):
        """CPU time of the whole process, or of one of its threads (the game's is the first)."""
        path = "/proc/%d/stat" % self.pid if thread is None else \
            "/proc/%d/task/%d/stat" % (self.pid, thread)
        with open(path) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def wait_exit(self, timeout_s):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.exit_status = os.waitstatus_to_exitcode(status)
                return self.exit_status
            time.sleep(0.02)
        return None

    def stop(self):
        if self.exit_status is None and self.wait_exit(0) is None:
            os.kill(self.pid, signal.SIGTERM)
            self.wait_exit(5)
        self.running = False
        self.reader.join()
        os.close(self.master)


CONTROL_SEQUENCE = re.compile(rb"\x1b\[([0-9;?]*)([@-~])")


class SixelCanvas:
    """What a sixel terminal of `columns` x `rows` cells of `cell_px` pixels shows after the bytes
    it was sent: the cursor moves, the sixel images and the cells written (in their background
    colour, enough for a picture of blanks), all else left out."""

    def __init__(self, columns, rows, cell_px):
        self.cell_w, self.cell_h = cell_px
        self.width, self.height = columns * self.cell_w, rows * self.cell_h
        self.pixels = [None] * (self.width * self.height)
        self.row, self.column = 0, 0
        self.background = None

    def _fill_cell(self, column, row, color):
        for y in range(row * self.cell_h, (row + 1) * self.cell_h):
            base = y * self.width
            for x in range(column * self.cell_w, (column + 1) * self.cell_w):
                self.pixels[base + x] = color

    def _sgr(self, parameters):
        values = [int(p) if p else 0 for p in parameters.split(";")]
        i = 0
        while i < len(values):
            if values[i] == 0 or values[i] == 49:
                self.background = None
            elif values[i] == 48 and values[i + 1] == 2:
                self.background = tuple(values[i + 2: i + 5])
                i += 4
            elif values[i] in (38, 48) and values[i + 1] == 5:
                i += 2
            elif values[i] == 38 and values[i + 1] == 2:
                i += 4
            i += 1

    def _sixel(self, body):
        """Paints one sixel image (the bytes after 'q') at the cursor's cell."""
        x0, y0 = self.column * self.cell_w, self.row * self.cell_h
        registers, color = {}, None
        x, band = 0, 0
        i = 0
        while i < len(body):
            c = body[i]
            if c == ord('"'):  # raster attributes
                i += 1
                while i < len(body) and (body[i] in b"0123456789;"):
                    i += 1
                continue
            if c == ord("#"):
                j = i + 1
                while j < len(body) and body[j] in b"0123456789;":
                    j += 1
                fields = [int(f) for f in body[i + 1: j].split(b";") if f]
                if len(fields) == 5:
                    registers[fields[0]] = tuple(round(v * 255 / 100) for v in fields[2:])
                color = registers.get(fields[0])
                i = j
                continue
            if c == ord("$"):
                x = 0
            elif c == ord("-"):
                x, band = 0, band + 1
            elif c == ord("!"):
                j = i + 1
                while body[j] in b"0123456789":
                    j += 1
                count, c = int(body[i + 1: j]), body[j]
                self._paint(x0 + x, y0 + band * 6, c - 63, count, color)
                x += count
                i = j
            elif 63 <= c <= 126:
                self._paint(x0 + x, y0 + band * 6, c - 63, 1, color)
                x += 1
            i += 1

    def _paint(self, x, y, bits, count, color):
        for dy in range(6):
            if bits >> dy & 1 and 0 <= y + dy < self.height:
                base = (y + dy) * self.width
                for dx in range(count):
                    if 0 <= x + dx < self.width:
                        self.pixels[base + x + dx] = color

    def feed(self, data):
        pos = 0
        while pos < len(data):
            if data.startswith(b"\x1bP", pos):
                end = data.find(b"\x1b\\", pos)
                if end < 0:
                    return pos  # the rest of the image is still to come
                start = data.find(b"q", pos) + 1
                self._sixel(data[start:end])
                pos = end + 2
                continue
            match = CONTROL_SEQUENCE.match(data, pos)
            if match:
                parameters, final = match.group(1).decode(), match.group(2)
                if final == b"H":
                    fields = [int(f) if f else 1 for f in (parameters.split(";") + ["1"])[:2]]
                    self.row, self.column = fields[0] - 1, fields[1] - 1
                elif final == b"m":
                    self._sgr(parameters)
                elif final == b"J":
                    self.pixels = [None] * (self.width * self.height)
                pos = match.end()
                continue
            byte = data[pos]
            if byte == 0x1b:
                if len(data) - pos < 32 and b"m" not in data[pos:] and b"H" not in data[pos:]:
                    return pos  # a sequence cut off at the end: the rest is still to come
                pos += 2
                continue
            if byte >= 0x20 and (byte & 0xC0) != 0x80:
                if self.column < self.width // self.cell_w and self.row < self.height // self.cell_h:
                    self._fill_cell(self.column, self.row, self.background)
                self.column += 1
            pos += 1
        return pos

    def screen_pixels(self, scale, width, height):
        """The picture at the top left, one value per screen pixel (the middle of its square)."""
        return [self.pixels[(y * scale + scale // 2) * self.width + x * scale + scale // 2]
                for y in range(height) for x in range(width)]
