# fontTools' decoding of glyphs, for the TrueType glue's tests to compare with their own. The
# input file holds the font file's path on its first line, then one request a line: "code N"
# (a Mac Roman code through the font's platform 1, encoding 0 character map), "glyph N", or
# "all" (every glyph). One line is printed a glyph:
#
#     G index A advance S shifted X xMin Y yMin xMax yMax E end ... P x y on x y on ...
#
# "shifted" is 1 when a simple glyph of the outline has a left side bearing other than its
# xMin (the glue then starts its x coordinates from xMin less the bearing); "X" gives the
# shift of the glyph itself. For "code N" without a glyph the line is "G -1".
import sys

from fontTools.misc.roundTools import otRound
from fontTools.ttLib import TTFont

lines = [line for line in open(sys.argv[1]).read().split("\n") if line]
font = TTFont(lines[0])
glyf = font["glyf"]
hmtx = font["hmtx"]
order = font.getGlyphOrder()
mac = font["cmap"].getcmap(1, 0)


def own_shift(name):
    glyph = glyf[name]
    if glyph.isComposite() or glyph.numberOfContours <= 0:
        return 0
    return glyph.xMin - hmtx[name][1]


def shifted(name):
    glyph = glyf[name]
    if glyph.isComposite():
        return any(shifted(c.glyphName) for c in glyph.components)
    return own_shift(name) != 0


def show(index):
    name = order[index]
    glyph = glyf[name]
    coordinates, ends, flags = glyph.getCoordinates(glyf)
    box = [0, 0, 0, 0]
    if glyph.numberOfContours != 0:
        box = [glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax]
    words = ["G", index, "A", hmtx[name][0], "S", int(shifted(name)), "X", own_shift(name), "Y"]
    words += box + ["E"] + list(ends) + ["P"]
    for (x, y), flag in zip(coordinates, flags):
        words += [otRound(x), otRound(y), flag & 1]
    print(" ".join(str(w) for w in words))


for request in lines[1:]:
    kind, _, value = request.partition(" ")
    if kind == "all":
        for index in range(len(order)):
            show(index)
    elif kind == "glyph":
        show(int(value))
    elif kind == "code":
        name = mac.cmap.get(int(value)) if mac else None
        if name is None:
            print("G -1")
        else:
            show(font.getGlyphID(name))
