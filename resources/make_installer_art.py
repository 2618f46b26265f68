#!/usr/bin/env python3
"""Draws the Windows installer's own artwork from the program's icon (make_icon.py's shapes):
header.bmp, 150x57, for the top of its pages, and wizard.bmp, 164x314, for the side of its
finish page, both 24-bit BMP as the installer wants them. scripts/windows-package runs it at
build time: python3 make_installer_art.py OUTPUT_FOLDER"""
import os
import struct
import sys

# Run at build time from the source folder: no compiled copy of make_icon left beside it.
sys.dont_write_bytecode = True
from make_icon import SAMPLES, shapes  # noqa: E402


def icon_over(size, background):
    """The icon at size pixels, composited over the background colour: rows of RGB tuples."""
    layers = shapes()
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    colour = background
                    for test, rgba in layers:
                        if test(x, y):
                            a = rgba[3] / 255.0
                            colour = tuple(rgba[i] * a + colour[i] * (1 - a) for i in range(3))
                    for i in range(3):
                        acc[i] += colour[i]
            row.append(tuple(int(round(c / (SAMPLES * SAMPLES))) for c in acc))
        rows.append(row)
    return rows


def picture(width, height, background, icon_size, left, top):
    rows = [[background] * width for _ in range(height)]
    for y, icon_row in enumerate(icon_over(icon_size, background)):
        rows[top + y][left:left + icon_size] = icon_row
    return rows


def bmp(rows):
    """A 24-bit BMP, bottom-up, its rows padded to four bytes."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = b"".join(
        bytes(c for r, g, b in row for c in (b, g, r)).ljust(stride, b"\0") for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) \
        + header + pixels


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    white, pale = (255, 255, 255), (226, 235, 250)
    # The header: the icon at the left of a white strip, as the installer's pages are white there.
    with open(os.path.join(out, "header.bmp"), "wb") as f:
        f.write(bmp(picture(150, 57, white, 48, 96, 4)))
    # The side of the finish page: the large icon near the top of a pale blue panel.
    with open(os.path.join(out, "wizard.bmp"), "wb") as f:
        f.write(bmp(picture(164, 314, pale, 128, 18, 36)))


if __name__ == "__main__":
    main()
