"""Compares what the game's window shows with a snapshot of the script host: the window's picture
area is sampled back to the game's own pixels (the middle of each scaled pixel) and compared pixel
by pixel, outside the regions a check leaves out."""

CELL = 8


def picture_area(window_width, window_height):
    """The centred 4:3 rectangle the window draws the screen in (x, y, width, height)."""
    if window_width <= 0 or window_height <= 0:
        return 0, 0, 0, 0
    if window_width * 3 > window_height * 4:
        w, h = window_height * 4 // 3, window_height
    else:
        w, h = window_width, window_width * 3 // 4
    return (window_width - w) // 2, (window_height - h) // 2, w, h


def sample(capture, width, height):
    """The window's capture as `width` x `height` screen pixels."""
    ax, ay, aw, ah = picture_area(capture.width, capture.height)
    columns = [ax + (2 * x + 1) * aw // (2 * width) for x in range(width)]
    pixels = []
    for y in range(height):
        wy = ay + (2 * y + 1) * ah // (2 * height)
        pixels.extend(capture.at(wx, wy) for wx in columns)
    return pixels


class Rect:
    """Screen pixels x0..x1, y0..y1, bounds included."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def holds(self, x, y):
        return self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1


def cells(first_row, last_row, first_column, last_column):
    """The pixels of a block of text cells (rows and columns from 1)."""
    return Rect((first_column - 1) * CELL, (first_row - 1) * CELL,
                last_column * CELL - 1, last_row * CELL - 1)


def differing_pixels(reference, shown, width, ignore=(), only=None):
    out = []
    for i, (want, got) in enumerate(zip(reference, shown)):
        if want == got:
            continue
        x, y = i % width, i // width
        if only is not None and not only.holds(x, y):
            continue
        if any(r.holds(x, y) for r in ignore):
            continue
        out.append((x, y))
    return out


def solid_cell(shown, width, cell_x, cell_y):
    first = shown[cell_y * CELL * width + cell_x * CELL]
    return all(shown[(cell_y * CELL + dy) * width + cell_x * CELL + dx] == first
               for dy in range(CELL) for dx in range(CELL))


def line_cursor_cell(differences, shown, width):
    """The one text cell (column, row from 1) the differences all lie in, when the window shows it
    as one solid block (the line entry's cursor), else None."""
    if not differences:
        return None
    cells_hit = {(x // CELL, y // CELL) for x, y in differences}
    if len(cells_hit) != 1:
        return None
    cx, cy = cells_hit.pop()
    if not solid_cell(shown, width, cx, cy):
        return None
    return cx + 1, cy + 1
