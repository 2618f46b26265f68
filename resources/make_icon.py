#!/usr/bin/env python3
"""Draws the program's icon, a stack of three numbered cards, at 16-128 pixels (RGBA PNG) and packs
the five images into brelquin.ico. Run from this folder; the results are committed."""
import struct
import zlib

SIZES = [16, 32, 48, 64, 128]
SAMPLES = 4  # supersampling per axis for smooth edges


def rounded_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


# Shapes in a 0..1 square, drawn back to front: (test, RGBA).
def shapes():
    out = []
    # background tile
    out.append((lambda x, y: rounded_rect(x, y, 0.04, 0.04, 0.96, 0.96, 0.18), (36, 99, 196, 255)))
    cards = [(0.16, 0.16, 0.84, 0.36), (0.16, 0.42, 0.84, 0.62), (0.16, 0.68, 0.84, 0.88)]
    for (x0, y0, x1, y1) in cards:
        out.append((lambda x, y, a=(x0, y0, x1, y1): rounded_rect(x, y, *a, 0.04), (255, 255, 255, 255)))
        # the number badge at the left of each card
        bx0, by0, bx1, by1 = x0 + 0.03, y0 + 0.03, x0 + 0.17, y1 - 0.03
        out.append((lambda x, y, a=(bx0, by0, bx1, by1): rounded_rect(x, y, *a, 0.03), (245, 166, 35, 255)))
        # the name line
        lx0, ly0, lx1, ly1 = x0 + 0.23, (y0 + y1) / 2 - 0.025, x1 - 0.06, (y0 + y1) / 2 + 0.025
        out.append((lambda x, y, a=(lx0, ly0, lx1, ly1): rounded_rect(x, y, *a, 0.02), (150, 170, 200, 255)))
    return out


def render(size):
    layers = shapes()
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    colour = (0, 0, 0, 0)
                    for test, rgba in layers:
                        if test(x, y):
                            colour = rgba
                    a = colour[3] / 255.0
                    for i in range(3):
                        acc[i] += colour[i] * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [int(round(acc[i] / acc[3])) if acc[3] else 0 for i in range(3)]
            row += bytes(rgb + [int(round(alpha * 255))])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    images = {}
    for size in SIZES:
        images[size] = render(size)
        with open(f"icons/{size}.png", "wb") as f:
            f.write(images[size])
    order = sorted(SIZES, reverse=True)
    ico = struct.pack("<HHH", 0, 1, len(order))
    offset = 6 + 16 * len(order)
    for size in order:
        data = images[size]
        ico += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    ico += b"".join(images[s] for s in order)
    with open("brelquin.ico", "wb") as f:
        f.write(ico)


if __name__ == "__main__":
    main()
