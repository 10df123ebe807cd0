"""How much colour each one-pixel horizontal line of the game's screen carries once the window has
scaled it. Scaled evenly, every such line covers the same number of window rows (3.6 at 720 rows);
scaled by nearest neighbour alone, some cover 4 rows and some 3."""

import math

import screen_match

MIN_LINE_PIXELS = 30


def thin_lines(width, height, pixels):
    """The one-pixel horizontal lines of a screen, as (y, first x, last x, line colour, the one
    colour just above and below it), for runs of MIN_LINE_PIXELS or more."""
    def at(x, y):
        return pixels[y * width + x]

    lines = []
    for y in range(1, height - 1):
        x = 0
        while x < width:
            colour, start = at(x, y), x
            while x < width and at(x, y) == colour:
                x += 1
            if x - start < MIN_LINE_PIXELS:
                continue
            inner = range(start + 2, x - 2)
            around = {at(i, y + d) for i in inner for d in (-1, 1)}
            if len(around) == 1 and colour not in around:
                lines.append((y, start, x - 1, colour, around.pop()))
    return lines


def share_of(pixel, colour, background):
    """Where `pixel` lies between `background` (0) and `colour` (1)."""
    axis = [c - b for c, b in zip(colour, background)]
    offset = [p - b for p, b in zip(pixel, background)]
    t = sum(a * o for a, o in zip(axis, offset)) / sum(a * a for a in axis)
    return min(1.0, max(0.0, t))


def line_weights(capture, width, height, lines):
    """For each line, the window rows' worth of its colour in a column, averaged over the columns
    of its middle part, divided by the rows one screen row covers (1.0 is the exact weight). The
    rows summed are those of the screen rows just above and below it, less one window row at
    either end: a linear filter blends across at most one window row, so nothing from farther
    rows is counted."""
    ax, ay, aw, ah = screen_match.picture_area(capture.width, capture.height)
    row_height = ah / height
    weights = []
    for y, x0, x1, colour, background in lines:
        top = math.ceil(ay + (y - 1) * row_height) + 1
        bottom = math.floor(ay + (y + 2) * row_height) - 1  # exclusive
        left = math.ceil(ax + (x0 + 3) * aw / width)
        right = math.floor(ax + (x1 - 2) * aw / width)  # exclusive
        columns = range(left, right)
        total = sum(share_of(capture.at(wx, wy), colour, background)
                    for wx in columns for wy in range(top, bottom))
        weights.append(total / len(columns) / row_height)
    return weights


def spread(weights):
    """(largest - smallest) / mean, as a fraction."""
    mean = sum(weights) / len(weights)
    return (max(weights) - min(weights)) / mean
