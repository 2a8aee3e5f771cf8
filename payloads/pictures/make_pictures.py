#!/usr/bin/env python3
"""Draws the pictures the installation carries and writes them into OUT:

  icons/*.png, icons/*.bmp   the icon library's pictures (small glyphs)
  GridDoc.txt                the icon library as packet text for `hexkit packet make`
  GridApp.ico                the application's icon (16x16 and 32x32, 32-bit colour)
  Img1.png, Img2.png         the pictures of the client's start page

Usage: make_pictures.py OUT
"""
import struct
import sys
import zlib
from pathlib import Path


def png(width, height, pixels):
    """A PNG of 8-bit RGBA pixels (rows of (r, g, b, a) tuples)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def dib(width, height, pixels, for_icon):
    """A 32-bit BITMAPINFOHEADER bitmap, bottom-up; an icon's doubles the height and adds the
    AND mask (all zero: the alpha channel decides)."""
    rows = b"".join(bytes(v for r, g, b, a in row for v in (b, g, r, a))
                    for row in reversed(pixels))
    mask = b""
    if for_icon:
        mask_row = ((width + 31) // 32) * 4
        mask = b"\0" * (mask_row * height)
    header = struct.pack("<IiiHHIIiiII", 40, width, height * (2 if for_icon else 1), 1, 32, 0,
                         len(rows) + len(mask), 2835, 2835, 0, 0)
    return header + rows + mask


def bmp(width, height, pixels):
    image = dib(width, height, pixels, False)
    return struct.pack("<2sIHHI", b"BM", 14 + len(image), 0, 0, 14 + 40) + image


def ico(images):
    """An icon file of (width, height, pixels) images, each stored as a bitmap."""
    bodies = [dib(w, h, p, True) for w, h, p in images]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (w, h, _), body in zip(images, bodies):
        directory += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    return directory + b"".join(bodies)


# The glyphs: a predicate of (x, y) in 0..1 that says which pixels carry the colour.
GLYPHS = {
    "table": lambda x, y: x < 0.08 or x > 0.92 or y < 0.08 or y > 0.92 or abs(x - 0.5) < 0.04
    or abs(y - 0.35) < 0.04 or abs(y - 0.65) < 0.04,
    "report": lambda x, y: 0.15 < x < 0.85 and (y < 0.1 or y > 0.9 or abs(y - 0.3) < 0.04
                                                 or abs(y - 0.5) < 0.04 or abs(y - 0.7) < 0.04),
    "chart": lambda x, y: (0.1 < x < 0.3 and y > 0.5) or (0.4 < x < 0.6 and y > 0.25)
    or (0.7 < x < 0.9 and y > 0.6),
    "flow": lambda x, y: (x - 0.25) ** 2 + (y - 0.5) ** 2 < 0.03 or (x - 0.75) ** 2
    + (y - 0.5) ** 2 < 0.03 or (0.25 < x < 0.75 and abs(y - 0.5) < 0.05),
    "formula": lambda x, y: abs(x - y) < 0.08 or abs(x + y - 1) < 0.08,
    "folder": lambda x, y: 0.1 < x < 0.9 and 0.3 < y < 0.85 or (0.1 < x < 0.45 and 0.2 < y < 0.3),
}
COLOURS = [(0x1F, 0x6F, 0xB4), (0xC0, 0x39, 0x2B), (0x27, 0xAE, 0x60), (0x8E, 0x44, 0xAD),
           (0xD3, 0x84, 0x00), (0x16, 0xA0, 0x85)]


def glyph(name, colour, size):
    shape = GLYPHS[name]
    return [[colour + (255,) if shape((x + 0.5) / size, (y + 0.5) / size) else (0, 0, 0, 0)
             for x in range(size)] for y in range(size)]


def banner(width, height, start, end):
    """A horizontal blend from one colour to another with a lighter band across the middle."""
    rows = []
    for y in range(height):
        light = 40 if abs(y - height // 2) < height // 8 else 0
        rows.append([tuple(min(255, s + (e - s) * x // (width - 1) + light)
                           for s, e in zip(start, end)) + (255,) for x in range(width)])
    return rows


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = Path(argv[1])
    (out / "icons").mkdir(parents=True, exist_ok=True)
    lines = ["field sName string 50", "field sFile blob"]
    for (name, colour) in zip(GLYPHS, COLOURS):
        for kind, size in (("png", 16), ("bmp", 24)):
            file = f"{name}{size}.{kind}"
            pixels = glyph(name, colour, size)
            data = png(size, size, pixels) if kind == "png" else bmp(size, size, pixels)
            (out / "icons" / file).write_bytes(data)
            lines += ["row", f"sName={file}", f"sFile=file:icons/{file}"]
    (out / "GridDoc.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    (out / "GridApp.ico").write_bytes(
        ico([(s, s, glyph("table", COLOURS[0], s)) for s in (16, 32)]))
    for file, start, end in (("Img1.png", (0x1F, 0x6F, 0xB4), (0x9B, 0xC4, 0xE2)),
                             ("Img2.png", (0x27, 0xAE, 0x60), (0xA9, 0xDF, 0xBF))):
        (out / file).write_bytes(png(120, 40, banner(120, 40, start, end)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
