#!/usr/bin/env python3
"""Draws the program's icon for the desktop's hicolor theme: a page with a picture above three
lines of text, as the program's own icon shows it, in colour.

    draw_icons.py THEME_DIR SIZE...

writes THEME_DIR/<SIZE>x<SIZE>/apps/brindlemark.png for each size and
THEME_DIR/scalable/apps/brindlemark.svg. The shapes are drawn on a 256-unit square; the PNGs are
rasterised here (exact coverage across, sub-scanlines down), so no drawing library is needed.
"""

import math
import os
import struct
import sys
import zlib

NAME = "brindlemark"
UNITS = 256.0

INK = (0x2E, 0x34, 0x40)
PAPER = (0xFF, 0xFF, 0xFF)
FOLD = (0xD8, 0xDE, 0xE9)
SKY = (0x6C, 0xB6, 0xE8)
HILL = (0x4F, 0xA0, 0x45)
SUN = (0xF5, 0xC5, 0x42)
TEXT = (0x7D, 0x87, 0x99)


def rect(left, top, right, bottom):
    return ("polygon", [(left, top), (right, top), (right, bottom), (left, bottom)])


def shapes(pixels):
    """The icon as (shape, colour) from back to front, for an icon of that many pixels: lines are
    whole pixels wide, and the lines of text as many as fit one line apart."""
    unit = UNITS / pixels

    def whole(width):
        return max(1, round(width / unit)) * unit

    line, bar = whole(8.0), whole(12.0)
    left, top, right, bottom, fold = 36.0, 16.0, 220.0, 240.0, 44.0
    # The page's top right corner is folded down: the cut runs at 45 degrees, and the outline
    # inside it is a line's width from it.
    slant = line * (math.sqrt(2.0) - 1.0)
    page = [(left, top), (right - fold, top), (right, top + fold), (right, bottom), (left, bottom)]
    inner = [(left + line, top + line), (right - fold - slant, top + line),
             (right - line, top + fold + slant), (right - line, bottom - line),
             (left + line, bottom - line)]
    flap = [(right - fold, top), (right - fold, top + fold), (right, top + fold)]
    flap_inner = [(right - fold + line, top + line + line * math.sqrt(2.0)),
                  (right - fold + line, top + fold - line),
                  (right - line - line * math.sqrt(2.0), top + fold - line)]
    frame = (64.0, 48.0, 192.0, 136.0)
    hill = [(frame[0] + line, frame[3] - line), (frame[0] + line, 112.0), (100.0, 88.0),
            (136.0, 116.0), (160.0, 98.0), (frame[2] - line, 120.0),
            (frame[2] - line, frame[3] - line)]
    drawn = [
        (("polygon", page), INK),
        (("polygon", inner), PAPER),
        (("polygon", flap), INK),
        (("polygon", flap_inner), FOLD),
        (rect(*frame), INK),
        (rect(frame[0] + line, frame[1] + line, frame[2] - line, frame[3] - line), SKY),
        (("circle", (158.0, 74.0, 13.0)), SUN),
        (("polygon", hill), HILL),
    ]
    lines = []
    y, step = round(160.0 / unit) * unit, whole(max(24.0, 2.0 * bar))
    while y + bar <= bottom - line - bar:
        lines.append(y)
        y += step
    for y in lines:
        drawn.append((rect(64.0, y, 152.0 if y == lines[-1] else 192.0, y + bar), TEXT))
    return drawn


def spans(shape, y):
    """The runs [x0, x1) of the shape on the horizontal line at y (in shape units)."""
    kind, data = shape
    if kind == "circle":
        cx, cy, r = data
        if abs(y - cy) >= r:
            return []
        half = math.sqrt(r * r - (y - cy) ** 2)
        return [(cx - half, cx + half)]
    crossings = []
    for (x0, y0), (x1, y1) in zip(data, data[1:] + data[:1]):
        if (y0 <= y) != (y1 <= y):
            crossings.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    crossings.sort()
    return list(zip(crossings[0::2], crossings[1::2]))


def paint(rows, pixel_spans, colour, subrows):
    """Blends the colour over the straight-alpha RGBA rows where a shape covers them.

    pixel_spans(y) gives the shape's spans, in pixels, along the line at height y (in pixels);
    each row is sampled on that many sub-rows and each pixel covered by its share of the spans.
    """
    width = len(rows[0])
    for row, line in enumerate(rows):
        coverage = [0.0] * width
        for sub in range(subrows):
            for x0, x1 in pixel_spans(row + (sub + 0.5) / subrows):
                x0, x1 = max(0.0, x0), min(float(width), x1)
                for column in range(int(x0), min(width, math.ceil(x1))):
                    overlap = min(x1, column + 1.0) - max(x0, float(column))
                    if overlap > 0:
                        coverage[column] += overlap / subrows
        for column, alpha in enumerate(coverage):
            if alpha <= 0:
                continue
            alpha = min(alpha, 1.0)
            r, g, b, a = line[column]
            out = alpha + a * (1.0 - alpha)
            mix = [(c * alpha + d * a * (1.0 - alpha)) / out for c, d in zip(colour, (r, g, b))]
            line[column] = (*mix, out)


def rasterise(pixels):
    """Straight-alpha RGBA rows of the icon at that many pixels."""
    scale = pixels / UNITS
    rows = [[(0.0, 0.0, 0.0, 0.0)] * pixels for _ in range(pixels)]
    subrows = min(16, max(4, 512 // pixels))
    for shape, colour in shapes(pixels):
        if shape[0] == "polygon":
            # Corners on whole pixels keep edges crisp; drawn at that scale from here on.
            shape = ("polygon", [(round(x * scale) / scale, round(y * scale) / scale)
                                 for x, y in shape[1]])
        paint(rows, lambda y: [(x0 * scale, x1 * scale)
                                for x0, x1 in spans(shape, y / scale)],
              colour, subrows)
    return rows


def write_png(path, rows):
    raw = bytearray()
    for line in rows:
        raw.append(0)
        for r, g, b, a in line:
            raw += bytes((round(r), round(g), round(b), round(a * 255.0)))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    size = len(rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def write_svg(path):
    def number(value):
        return f"{value:.2f}".rstrip("0").rstrip(".")

    elements = []
    for (kind, data), colour in shapes(int(UNITS)):
        fill = "#%02x%02x%02x" % colour
        if kind == "circle":
            cx, cy, r = data
            elements.append(f'  <circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r)}" '
                            f'fill="{fill}"/>')
        else:
            points = " ".join(f"{number(x)},{number(y)}" for x, y in data)
            elements.append(f'  <polygon points="{points}" fill="{fill}"/>')
    with open(path, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
                'viewBox="0 0 256 256">\n')
        f.write("\n".join(elements) + "\n</svg>\n")


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: draw_icons.py THEME_DIR SIZE...")
    theme = argv[1]
    for size in (int(s) for s in argv[2:]):
        folder = os.path.join(theme, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, NAME + ".png"), rasterise(size))
    folder = os.path.join(theme, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    write_svg(os.path.join(folder, NAME + ".svg"))


if __name__ == "__main__":
    main(sys.argv)
