#!/usr/bin/env python3
"""Draws the pictures of the project window's toolbar items, 32 pixels a side.

    draw_toolbar_images.py FOLDER

writes FOLDER/toolbaritem_<name>.png for every item. The shapes are drawn on a 32-unit square
and rasterised by the icon drawer's PNG writer (tools/draw_icons.py); the PNGs are kept in
resources/Toolbar Images, so this runs only when the pictures change.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_icons import paint, write_png  # noqa: E402

SIZE = 32
INK = (0x2E, 0x34, 0x40)
PAPER = (0xFF, 0xFF, 0xFF)
GREY = (0xA7, 0xAF, 0xBC)
BLUE = (0x3A, 0x7B, 0xD5)
SKY = (0x6C, 0xB6, 0xE8)
GREEN = (0x4F, 0xA0, 0x45)
SUN = (0xF5, 0xC5, 0x42)
FOLDER = (0xE8, 0xB0, 0x3C)
BOARD = (0xA8, 0x73, 0x3E)
RED = (0xD2, 0x45, 0x3A)


def rect(left, top, right, bottom, colour):
    return (("polygon", [[(left, top), (right, top), (right, bottom), (left, bottom)]]), colour)


def frame(left, top, right, bottom, width, colour):
    """A rectangle's outline `width` units wide (an even-odd polygon of two contours)."""
    outer = [(left, top), (right, top), (right, bottom), (left, bottom)]
    inner = [(left + width, top + width), (left + width, bottom - width),
             (right - width, bottom - width), (right - width, top + width)]
    return (("polygon", [outer, inner]), colour)


def poly(points, colour):
    return (("polygon", [points]), colour)


def circle(cx, cy, r, colour):
    return (("ring", (cx, cy, r, 0.0)), colour)


def ring(cx, cy, r, width, colour):
    return (("ring", (cx, cy, r, r - width)), colour)


def page(left, top, right, bottom):
    fold = 6
    outline = [(left, top), (right - fold, top), (right, top + fold), (right, bottom), (left, bottom)]
    inner = [(left + 1.5, top + 1.5), (right - fold - 0.6, top + 1.5), (right - 1.5, top + fold + 0.6),
             (right - 1.5, bottom - 1.5), (left + 1.5, bottom - 1.5)]
    return [poly(outline, INK), poly(inner, PAPER),
            poly([(right - fold, top), (right - fold, top + fold), (right, top + fold)], GREY)]


def arrow(left_pointing):
    body = [(8, 13), (22, 13), (25, 15), (26, 19), (26, 26), (21, 26), (21, 19), (20, 18), (8, 18)]
    head = [(9, 8), (9, 23), (2, 15.5)]
    shapes = [poly(body, BLUE), poly(head, BLUE)]
    if left_pointing:
        return shapes
    return [(("polygon", [[(SIZE - x, y) for x, y in c] for c in s[1]]), colour)
            for s, colour in shapes]


def clipboard():
    return [rect(5, 4, 27, 30, BOARD), rect(8, 8, 24, 27, PAPER), rect(11, 2, 21, 7, GREY)]


def magnifier(cx, cy, r):
    handle = [(cx + r * 0.6, cy + r * 0.8), (cx + r * 0.8, cy + r * 0.6),
              (cx + r * 1.9, cy + r * 1.7), (cx + r * 1.7, cy + r * 1.9)]
    return [circle(cx, cy, r, PAPER), ring(cx, cy, r, 2.2, INK), poly(handle, INK)]


def star(cx, cy, outer, inner, points):
    corners = []
    for i in range(points * 2):
        angle = math.pi * i / points - math.pi / 2
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return corners


def letter_t():
    return [rect(7, 5, 25, 10, INK), rect(13.5, 5, 18.5, 28, INK)]


ITEMS = {
    "new": page(7, 3, 25, 29),
    "open": [poly([(3, 8), (12, 8), (14, 11), (29, 11), (29, 27), (3, 27)], BOARD),
             poly([(3, 14), (29, 14), (29, 27), (3, 27)], FOLDER)],
    "save": [rect(4, 4, 28, 28, BLUE), rect(9, 4, 23, 12, PAPER), rect(18, 5.5, 21, 10.5, INK),
             rect(8, 17, 24, 28, PAPER)],
    "print": [rect(9, 3, 23, 12, PAPER), frame(9, 3, 23, 12, 1.5, INK), rect(3, 11, 29, 24, GREY),
              rect(9, 19, 23, 30, PAPER), frame(9, 19, 23, 30, 1.5, INK), circle(25, 15, 1.5, GREEN)],
    "preview": page(4, 3, 22, 27) + magnifier(19, 19, 6),
    "cut": [ring(9, 24, 5, 2, RED), ring(23, 24, 5, 2, RED),
            poly([(11, 20), (13, 21), (25, 3), (23, 2)], GREY),
            poly([(21, 20), (19, 21), (7, 3), (9, 2)], GREY)],
    "copy": page(4, 3, 20, 23) + page(12, 9, 28, 29),
    "paste": clipboard() + [rect(11, 13, 21, 15, GREY), rect(11, 18, 21, 20, GREY)],
    "undo": arrow(True),
    "redo": arrow(False),
    "inserttext": letter_t(),
    "insertgraphic": [rect(3, 5, 29, 27, INK), rect(5, 7, 27, 25, SKY), circle(21, 12, 3, SUN),
                      poly([(5, 25), (5, 20), (12, 14), (18, 20), (22, 17), (27, 21), (27, 25)], GREEN)],
    "inserttriangle": [poly([(16, 4), (29, 28), (3, 28)], INK), poly([(16, 9), (25.5, 26), (6.5, 26)], SKY)],
    "insertrectangle": [rect(4, 8, 28, 25, INK), rect(6, 10, 26, 23, SKY)],
    "insertelipse": [circle(16, 16, 13, INK), circle(16, 16, 11, SKY)],
    "drawer": page(10, 2, 28, 22) + page(7, 6, 25, 26) + page(4, 10, 22, 30),
    "fromclipboard": clipboard() + [poly([(16, 10), (23, 17), (19, 17), (19, 25), (13, 25), (13, 17), (9, 17)], GREEN)],
    "toclipboard": clipboard() + [poly([(16, 25), (23, 18), (19, 18), (19, 10), (13, 10), (13, 18), (9, 18)], BLUE)],
    "insertshapes": [poly(star(16, 17, 14, 6, 5), INK), poly(star(16, 17, 11, 4.5, 5), SUN)],
    "crop": [poly([(8, 2), (11, 2), (11, 21), (30, 21), (30, 24), (8, 24)], INK),
             poly([(2, 8), (24, 8), (24, 30), (21, 30), (21, 11), (2, 11)], INK)],
    "fill": [poly([(6, 15), (16, 5), (26, 15), (16, 25)], INK), poly([(9, 15), (16, 8), (23, 15), (16, 22)], GREY),
             poly([(9, 15), (23, 15), (16, 22)], BLUE), circle(27, 25, 3, BLUE), poly([(24.5, 23.5), (27, 17), (29.5, 23.5)], BLUE)],
    "frame": [frame(4, 4, 28, 28, 5, BOARD), frame(4, 4, 28, 28, 1, INK)],
    "pointer": [poly([(9, 3), (9, 26), (14, 21), (18, 29), (21, 28), (17, 20), (24, 20)], INK),
                poly([(10.5, 6.5), (10.5, 22.5), (14.5, 18.5), (18.5, 26.5), (19, 26.3), (15, 18.5), (20.5, 18.5)], PAPER)],
    "magnify": magnifier(13, 13, 9),
}


def spans(shape, y):
    """The runs [x0, x1) of the shape on the horizontal line at y (even-odd for polygons)."""
    kind, data = shape
    if kind == "ring":
        cx, cy, r, hole = data
        if abs(y - cy) >= r:
            return []
        half = math.sqrt(r * r - (y - cy) ** 2)
        if abs(y - cy) >= hole:
            return [(cx - half, cx + half)]
        inner = math.sqrt(hole * hole - (y - cy) ** 2)
        return [(cx - half, cx - inner), (cx + inner, cx + half)]
    crossings = []
    for contour in data:
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
            if (y0 <= y) != (y1 <= y):
                crossings.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    crossings.sort()
    return list(zip(crossings[0::2], crossings[1::2]))


def rasterise(shapes):
    """Straight-alpha RGBA rows of the shapes, four sub-rows a pixel."""
    rows = [[(0.0, 0.0, 0.0, 0.0)] * SIZE for _ in range(SIZE)]
    subrows = 4
    for shape, colour in shapes:
        paint(rows, lambda y: spans(shape, y), colour, subrows)
    return rows


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: draw_toolbar_images.py FOLDER")
    os.makedirs(argv[1], exist_ok=True)
    for name, shapes in ITEMS.items():
        write_png(os.path.join(argv[1], f"toolbaritem_{name}.png"), rasterise(shapes))


if __name__ == "__main__":
    main(sys.argv)
