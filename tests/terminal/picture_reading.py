"""Reading the game's text and pixels back from a pane, wherever the terminal's picture stands:
centred, and one text row short when the terminal is."""

CANVAS_COLUMNS, CANVAS_ROWS = 320, 100
SCREEN_WIDTH, SCREEN_ROWS, CELL = 320, 25, 8


def picture_origin(columns, rows, picture_columns, picture_rows):
    """The top-left cell (column, row from 0) of a picture centred in the pane's canvas, which is
    itself centred in the pane."""
    canvas_columns, canvas_rows = min(columns, CANVAS_COLUMNS), min(rows, CANVAS_ROWS)
    return ((columns - canvas_columns) // 2 + (canvas_columns - picture_columns) // 2,
            (rows - canvas_rows) // 2 + (canvas_rows - picture_rows) // 2)


def mosaic_text(grid, columns, rows, picture_columns, picture_rows, shown_rows,
                first_row, last_row, first_column, last_column):
    """The characters of text cells (rows and columns from 1, rows from the top, the last one of
    25 left out when 24 are shown) in the compact or quadrant picture, one line per row: each
    character stands a little left of and above its cell's middle."""
    left, top = picture_origin(columns, rows, picture_columns, picture_rows)
    lines = []
    for row in range(first_row, last_row + 1):
        y = top + ((row - 1) * CELL + CELL // 2 - 1) * picture_rows // (shown_rows * CELL)
        lines.append("".join(
            grid[y][left + ((column - 1) * CELL + CELL // 2 - 1) * picture_columns
                    // SCREEN_WIDTH].ch
            for column in range(first_column, last_column + 1)))
    return lines


def compact_text(grid, columns, rows, first_row, last_row, first_column, last_column):
    """Text cells of the compact picture in a pane of `columns` x `rows` (80 x 24 or larger)."""
    shown = SCREEN_ROWS if rows >= SCREEN_ROWS else SCREEN_ROWS - 1
    return mosaic_text(grid, columns, rows, 80, shown, shown, first_row, last_row, first_column,
                       last_column)


def text_screen(grid, columns, rows, shown_rows, first_row, last_row, first_column, last_column):
    """Cells of the 80-column text screen, centred in the pane, `shown_rows` of its 25 shown."""
    left, top = picture_origin(columns, rows, 80, shown_rows)
    return ["".join(grid[top + row - 1][left + column - 1].ch
                    for column in range(first_column, last_column + 1))
            for row in range(first_row, last_row + 1)]
