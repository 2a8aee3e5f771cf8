#!/usr/bin/env python3
"""Draws the icons of the programs with windows of their own and writes them into OUT:

  Hexamoor.ico            the installer: a blue tile, an arrow down into a tray
  Lanmore.ico             the launcher: a green disc with a start triangle
  UnInstall_ZORVATEK.ico  the uninstaller: a red tile, an arrow up out of a tray

Each holds 16, 32 and 48 pixel images as 32-bit bitmaps and a 256 pixel image as PNG, the sizes
and forms Windows picks from for the title bar, the task bar, Explorer and its large views.

Usage: make_icons.py OUT
"""
import math
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "payloads" / "pictures"))
from make_pictures import dib, png  # noqa: E402

SIZES = (16, 32, 48, 256)
WHITE = (255, 255, 255)


# Shapes are signed distances in the unit square (y downwards): negative inside.
def rounded_square(x, y, half, radius):
    qx, qy = abs(x - 0.5) - half + radius, abs(y - 0.5) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def disc(x, y, radius):
    return math.hypot(x - 0.5, y - 0.5) - radius


def box(x, y, left, top, right, bottom):
    return max(left - x, x - right, top - y, y - bottom)


def triangle(x, y, a, b, c):
    """Inside when on the inner side of all three edges, corners given clockwise."""
    def edge(p, q):
        dx, dy = q[0] - p[0], q[1] - p[1]
        return ((x - p[0]) * dy - (y - p[1]) * dx) / math.hypot(dx, dy)
    return max(edge(a, b), edge(b, c), edge(c, a))


def tray(x, y):
    """A tray open at the top: a floor and two short walls."""
    return min(box(x, y, 0.22, 0.72, 0.78, 0.80), box(x, y, 0.22, 0.58, 0.30, 0.80),
               box(x, y, 0.70, 0.58, 0.78, 0.80))


def arrow_down(x, y):
    return min(box(x, y, 0.44, 0.16, 0.56, 0.42),
               triangle(x, y, (0.31, 0.40), (0.69, 0.40), (0.50, 0.63)))


def arrow_up(x, y):
    return min(box(x, y, 0.44, 0.37, 0.56, 0.63),
               triangle(x, y, (0.50, 0.14), (0.69, 0.39), (0.31, 0.39)))


def installer_mark(x, y):
    return min(arrow_down(x, y), tray(x, y))


def uninstaller_mark(x, y):
    return min(arrow_up(x, y), tray(x, y))


def launcher_mark(x, y):
    return triangle(x, y, (0.40, 0.30), (0.72, 0.50), (0.40, 0.70))


def tile(x, y):
    return rounded_square(x, y, 0.46, 0.12)


def round_tile(x, y):
    return disc(x, y, 0.46)


# Program: (background shape, its colour at the top, at the bottom, the white mark).
ICONS = {
    "Hexamoor": (tile, (70, 140, 230), (25, 80, 170), installer_mark),
    "Lanmore": (round_tile, (70, 190, 110), (20, 120, 60), launcher_mark),
    "UnInstall_ZORVATEK": (tile, (230, 100, 90), (170, 40, 35), uninstaller_mark),
}


def sample(icon, x, y, pixel):
    """(r, g, b, a) at a point: the shaded ground with a darker rim a pixel wide, the mark."""
    ground, top, bottom, mark = icon
    if ground(x, y) > 0:
        return (0, 0, 0, 0)
    shade = tuple(round(t + (b - t) * y) for t, b in zip(top, bottom))
    if ground(x, y) > -max(pixel, 0.02):
        return tuple(c * 3 // 4 for c in bottom) + (255,)
    return (WHITE if mark(x, y) <= 0 else shade) + (255,)


def draw(icon, size):
    """Rows of (r, g, b, a) pixels, each the mean of a grid of samples (straight alpha)."""
    grid = 4 if size <= 48 else 2
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(grid):
                for sx in range(grid):
                    r, g, b, a = sample(icon, (px + (sx + 0.5) / grid) / size,
                                        (py + (sy + 0.5) / grid) / size, 1.0 / size)
                    total = [total[0] + r * a, total[1] + g * a, total[2] + b * a, total[3] + a]
            alpha = total[3]
            row.append((0, 0, 0, 0) if alpha == 0 else
                       tuple(round(c / alpha) for c in total[:3]) + (alpha // (grid * grid),))
        rows.append(row)
    return rows


def ico(icon):
    """An icon file of every size; the largest as PNG, as Windows stores it."""
    bodies = [png(s, s, draw(icon, s)) if s >= 256 else dib(s, s, draw(icon, s), True)
              for s in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(SIZES))
    offset = 6 + 16 * len(SIZES)
    for size, body in zip(SIZES, bodies):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body),
                                 offset)
        offset += len(body)
    return directory + b"".join(bodies)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, icon in ICONS.items():
        (out / f"{name}.ico").write_bytes(ico(icon))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
