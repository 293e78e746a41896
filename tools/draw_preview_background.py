#!/usr/bin/env python3
"""Draws the print preview's background picture of T-shirt transfers as a PICT resource.

    draw_preview_background.py > resources/previewbackground.r

writes the resource text of 'PICT' 12004: a T-shirt on a plain ground, 340 by 440 pixels (the
proportions of a Letter sheet, so that it fills the preview's sheet area), drawn with the
picture opcodes the program's QuickDraw plays (colours, rectangles, ovals, polygons). The
description file PrintPreviewDialog.xml places the transfer on its chest. Run it only when the
picture changes.
"""

import struct

PICTURE_ID = 12004
WIDTH, HEIGHT = 340, 440

GROUND = (0xD8, 0xE0, 0xE8)
SHADOW = (0xB8, 0xC2, 0xCE)
SHIRT = (0xFA, 0xFA, 0xF7)
SEAM = (0x8A, 0x94, 0xA2)

# The shirt's outline, clockwise from the left of the collar (h, v).
SHIRT_OUTLINE = [(128, 46), (60, 70), (10, 128), (48, 168), (78, 146), (78, 410),
                 (262, 410), (262, 146), (292, 168), (330, 128), (280, 70), (212, 46)]


def rect(top, left, bottom, right):
    return struct.pack(">4h", top, left, bottom, right)


def colour(rgb):
    return struct.pack(">H3H", 0x001A, *(c * 0x101 for c in rgb))


def poly(op, points):
    hs = [h for h, _ in points]
    vs = [v for _, v in points]
    body = rect(min(vs), min(hs), max(vs), max(hs))
    body += b"".join(struct.pack(">2h", v, h) for h, v in points)
    return struct.pack(">HH", op, 2 + len(body)) + body


def picture():
    ops = struct.pack(">HH", 0x0011, 0x02FF)
    ops += struct.pack(">Hh", 0x0C00, -2) + b"\0\0" + struct.pack(">2I", 72 << 16, 72 << 16)
    ops += rect(0, 0, HEIGHT, WIDTH) + b"\0" * 4
    ops += colour(GROUND) + struct.pack(">H", 0x0031) + rect(0, 0, HEIGHT, WIDTH)
    shadow = [(h + 6, v + 6) for h, v in SHIRT_OUTLINE]
    ops += colour(SHADOW) + poly(0x0071, shadow)
    ops += colour(SHIRT) + poly(0x0071, SHIRT_OUTLINE)
    ops += struct.pack(">H2h", 0x0007, 2, 2)
    ops += colour(SEAM) + poly(0x0070, SHIRT_OUTLINE + SHIRT_OUTLINE[:1])
    # The collar.
    ops += struct.pack(">H", 0x0050) + rect(30, 126, 74, 214)
    ops += colour(GROUND) + struct.pack(">H", 0x0051) + rect(32, 128, 60, 212)
    ops += struct.pack(">H", 0x00FF)
    header = rect(0, 0, HEIGHT, WIDTH)
    size = (2 + len(header) + len(ops)) & 0xFFFF
    return struct.pack(">H", size) + header + ops


def main():
    data = picture()
    print("# The print preview's background picture of T-shirt transfers, drawn by")
    print("# tools/draw_preview_background.py (run it again rather than editing this file).")
    print()
    print("'PICT' %d \"T-shirt\" {" % PICTURE_ID)
    for at in range(0, len(data), 32):
        chunk = data[at:at + 32].hex().upper()
        print('    $"%s"' % " ".join(chunk[i:i + 4] for i in range(0, len(chunk), 4)))
    print("}")


if __name__ == "__main__":
    main()
