# Writes a small TrueType font whose composite glyphs use every way of placing a component:
# offsets, one scale, x and y scales, a two-by-two matrix (with its offset scaled or not), point
# matching, and a composite of composites. The last glyphs share one advance, so 'hmtx' keeps
# their side bearings past its long metrics. The font's path is the input file's first line.
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._g_l_y_f import (
    SCALED_COMPONENT_OFFSET,
    Glyph,
    GlyphComponent,
)

path = open(sys.argv[1]).read().split("\n")[0]


def contour_glyph(draw):
    pen = TTGlyphPen(None)
    draw(pen)
    return pen.glyph()


def base(pen):
    pen.moveTo((100, 0))
    pen.lineTo((500, 0))
    pen.qCurveTo((700, 300), (500, 700))
    pen.lineTo((100, 700))
    pen.closePath()
    pen.moveTo((200, 200))
    pen.lineTo((200, 500))
    pen.lineTo((400, 500))
    pen.closePath()


def dot(pen):
    pen.moveTo((0, 0))
    pen.qCurveTo((50, 50), (0, 100), (-50, 50), None)
    pen.closePath()


def component(name, x=0, y=0, transform=None, flags=0, points=None):
    c = GlyphComponent()
    c.glyphName = name
    c.flags = flags
    if points:
        c.firstPt, c.secondPt = points
    else:
        c.x, c.y = x, y
    if transform:
        c.transform = transform
    return c


def composite(*components):
    g = Glyph()
    g.numberOfContours = -1
    g.components = list(components)
    return g


glyphs = {
    ".notdef": Glyph(),
    "base": contour_glyph(base),
    "dot": contour_glyph(dot),
    "offset": composite(component("base"), component("dot", 300, 800)),
    "scaled": composite(component("base", 10, 20, [[0.5, 0], [0, 0.5]])),
    "xyscaled": composite(component("base", -30, 40, [[0.75, 0], [0, 1.5]])),
    "twobytwo": composite(component("base", 50, 0, [[0.75, 0.25], [-0.25, 0.75]])),
    "scaledoffset": composite(
        component("base", 100, 60, [[0.5, 0], [0, 0.5]], flags=SCALED_COMPONENT_OFFSET)
    ),
    "matched": composite(component("base"), component("dot", points=(2, 1))),
    "nested": composite(component("scaled", 0, 0), component("matched", 600, -100)),
    "flipped": composite(component("base", 800, 0, [[-1, 0], [0, 1]])),
}
order = list(glyphs)
builder = FontBuilder(1000, isTTF=True)
builder.setupGlyphOrder(order)
builder.setupCharacterMap({0x41 + i: name for i, name in enumerate(order[1:])})
builder.setupGlyf(glyphs)
glyf = builder.font["glyf"]
metrics = {}
for name in order:
    g = glyf[name]
    advance = 900 if order.index(name) >= len(order) - 3 else 600 + 10 * order.index(name)
    metrics[name] = (advance, g.xMin if g.numberOfContours != 0 else 0)
builder.setupHorizontalMetrics(metrics)
builder.setupHorizontalHeader(ascent=800, descent=-200)
builder.setupNameTable({"familyName": "Composite Test", "styleName": "Regular"})
builder.setupOS2()
builder.setupPost()
builder.save(path)
print(len(order))
