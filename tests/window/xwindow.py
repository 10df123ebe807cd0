"""Talks to the X server the way a window manager, a screenshot tool and a keyboard would: lists
the windows, captures what they show, presses keys and asks a window to close. Only the C
libraries of X are used (ctypes): libX11, and libXtst, which xdotool brings."""

import ctypes
import ctypes.util

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")

_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

_ALL_PLANES = ctypes.c_ulong(-1 & 0xFFFFFFFFFFFFFFFF)
_Z_PIXMAP = 2
_CLIENT_MESSAGE = 33


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                              ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                              ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(_XEvent)]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


# Windows come and go while they are looked at (SDL opens and closes probing windows at start):
# the default handler would end the process on the first such error; calls report failure instead.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
_x11.XSetErrorHandler(ctypes.cast(_ERROR_HANDLER, ctypes.c_void_p))


class Capture:
    """What a window shows: `width` x `height` pixels as (r, g, b) tuples, row by row."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    def at(self, x, y):
        return self.pixels[y * self.width + x]


class Display:
    def __init__(self, name):
        self._display = _x11.XOpenDisplay(name.encode())
        if not self._display:
            raise RuntimeError("cannot open X display " + name)

    def close(self):
        if self._display:
            _x11.XCloseDisplay(self._display)
            self._display = None

    def root(self):
        return _x11.XDefaultRootWindow(self._display)

    def top_windows(self):
        """The windows on the screen (without a window manager, the root's children): a list of
        (id, title, x, y, width, height)."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not _x11.XQueryTree(self._display, _x11.XDefaultRootWindow(self._display),
                               ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                               ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            _x11.XFree(children)
        out = []
        for window in ids:
            name = ctypes.c_char_p()
            title = ""
            if _x11.XFetchName(self._display, window, ctypes.byref(name)) and name.value:
                title = name.value.decode(errors="replace")
            try:
                x, y, w, h = self.geometry(window)
            except RuntimeError:
                continue  # gone meanwhile
            out.append((window, title, x, y, w, h))
        return out

    def geometry(self, window):
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not _x11.XGetGeometry(self._display, window, ctypes.byref(root), ctypes.byref(x),
                                 ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                 ctypes.byref(border), ctypes.byref(depth)):
            raise RuntimeError("no such window")
        return x.value, y.value, w.value, h.value

    def size(self, window):
        return self.geometry(window)[2:]

    def capture_raw(self, window):
        """The window's pixels as the server holds them: 4 bytes a pixel (blue, green, red,
        unused), row after row without padding; with the width and height."""
        width, height = self.size(window)
        image = _x11.XGetImage(self._display, window, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("cannot read the window's pixels")
        try:
            img = image.contents
            if img.bits_per_pixel != 32:
                raise RuntimeError("expected a 32-bit visual, got %d bits" % img.bits_per_pixel)
            raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
            if img.bytes_per_line != img.width * 4:
                raw = b"".join(raw[y * img.bytes_per_line: y * img.bytes_per_line + img.width * 4]
                               for y in range(img.height))
            return img.width, img.height, raw
        finally:
            _x11.XFree(image.contents.data)
            _x11.XFree(image)

    def capture(self, window):
        width, height, raw = self.capture_raw(window)
        # Little-endian 24-bit true colour: blue, green, red, unused.
        return Capture(width, height, list(zip(raw[2::4], raw[1::4], raw[0::4])))

    def press_key(self, keysym_name):
        """Presses and releases a key through the X test extension, as xdotool does."""
        keycode = _x11.XKeysymToKeycode(self._display, _x11.XStringToKeysym(keysym_name.encode()))
        _xtst.XTestFakeKeyEvent(self._display, keycode, True, 0)
        _xtst.XTestFakeKeyEvent(self._display, keycode, False, 0)
        _x11.XFlush(self._display)

    def ask_to_close(self, window):
        """What a window manager does when the player clicks the close button."""
        event = _XEvent()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = _x11.XInternAtom(self._display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = _x11.XInternAtom(self._display, b"WM_DELETE_WINDOW", False)
        _x11.XSendEvent(self._display, window, False, 0, ctypes.byref(event))
        _x11.XSync(self._display, False)
