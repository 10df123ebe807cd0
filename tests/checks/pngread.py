"""Reads the PNG snapshots of the script host (8-bit palette or true colour) with the standard
library only."""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def _unfilter(data, width, height, bpp):
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = data[pos]
        row = bytearray(data[pos + 1: pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            up_left = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                row[i] = (row[i] + pred) & 0xFF
        rows.append(row)
        previous = row
    return rows


def read_png(path):
    """Returns (width, height, pixels) with pixels a list of (r, g, b), row by row."""
    with open(path, "rb") as f:
        blob = f.read()
    if not blob.startswith(_SIGNATURE):
        raise ValueError(path + " is not a PNG file")
    pos = len(_SIGNATURE)
    idat = b""
    palette = []
    width = height = depth = color_type = 0
    while pos < len(blob):
        length, kind = struct.unpack(">I4s", blob[pos: pos + 8])
        body = blob[pos + 8: pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i: i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if depth != 8:
        raise ValueError("only 8-bit PNG files are read here")
    bpp = _CHANNELS[color_type]
    rows = _unfilter(zlib.decompress(idat), width, height, bpp)
    pixels = []
    for row in rows:
        if color_type == 3:
            pixels.extend(palette[i] for i in row)
        elif color_type in (2, 6):
            pixels.extend(tuple(row[i: i + 3]) for i in range(0, len(row), bpp))
        else:
            pixels.extend((v, v, v) for v in row[::bpp])
    return width, height, pixels
