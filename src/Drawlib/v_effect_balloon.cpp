/*
 * Lays a message out as balloons, then paints a cell by stacking balloon, string, letter and
 * highlight, later layers covering earlier ones. The balloon and string are constant paths drawn
 * as they are, while the letter and highlight become polylists whose vertices are bent onto a
 * sphere before drawing. The layers share the library's path outline and polylist, so one must be
 * drawn before the next is built. The parameters must be set before kerning, which reads the cell
 * widths and the halved word space.
 */
#include "Drawlib/v_effect_balloon.h"

#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <array>
#include <cstddef>

namespace {

// A balloon cell is 112 chart units wide and 224 high; balloons stand 120 units apart.
constexpr UInt16 kBalloonWidth = 112;
constexpr UInt16 kBalloonBottom = 223;
constexpr UInt16 kBalloonPitch = 120;
constexpr UInt16 kBalloonRowHeight = 224;
// The balloon's 224 units plus the 32 of kStaggerDrop, so that a lowered balloon still ends inside
// its row.
constexpr UInt16 kStaggeredRowHeight = 256;
constexpr UInt16 kStaggerDrop = 32;
// The centre of the balloon's round part, and the radius of its sphere, in 8.8 units.
constexpr SInt16 kSphereCentre = 0x3800;
// The angle on the sphere at which the letter's corner circle lands.
constexpr UInt16 kBulgeAngle = 0x3000;

constexpr UInt16 kBalloonFills = 4, kBalloonFillCount = 6;
constexpr UInt16 kBalloonFrame = 10, kBalloonString = 11, kHighlightFill = 12, kHighlightFrame = 13;

struct ChartPoint {
    UInt8 x, y;
};

// A path in the library's packed form, from points in whole chart units: the count, each point
// as its high bytes with empty low bits, then the segment codes.
template <std::size_t N, std::size_t C>
constexpr std::array<UInt8, 2 + 3 * N + C> PackedPath(const ChartPoint (&points)[N],
                                                      const UInt8 (&codes)[C]) {
    // A point takes three bytes, the third keeping its zero from the initialisation. In the
    // balloon path, point 1 at (56, 144) fills bytes 5 and 6 and leaves byte 7 zero; 22 points and
    // one code make 69 bytes.
    std::array<UInt8, 2 + 3 * N + C> packed{};
    packed[0] = UInt8(N & 0xFF);
    packed[1] = UInt8(N >> 8);
    for (std::size_t i = 0; i < N; ++i) {
        packed[2 + 3 * i] = points[i].x;
        packed[3 + 3 * i] = points[i].y;
    }
    for (std::size_t i = 0; i < C; ++i)
        packed[2 + 3 * N + i] = codes[i];
    return packed;
}

constexpr ChartPoint kBalloonPoints[] = {
    {61, 137}, {56, 144}, {56, 144}, {51, 137}, {50, 126}, {44, 115}, {29, 106}, {8, 93},
    {0, 77},   {0, 56},   {0, 28},   {24, 0},   {56, 0},   {88, 0},   {112, 26}, {112, 56},
    {112, 79}, {104, 93}, {83, 106}, {68, 115}, {62, 126}, {61, 137}};
constexpr UInt8 kBalloonCodes[] = {0xC7};

// The knot is the closed part; the line runs down to the cell's bottom.
constexpr ChartPoint kStringPoints[] = {{56, 141}, {49, 144}, {45, 149}, {40, 148}, {38, 143},
                                        {48, 136}, {56, 141}, {65, 136}, {71, 140}, {71, 147},
                                        {68, 149}, {62, 143}, {56, 141}, {56, 223}};
constexpr UInt8 kStringCodes[] = {0x44, 0xA1};

// Placed in a square of 256 by 256 units, not in the balloon's cell, because DrawHighlight bends
// the points onto the sphere first. They lie right of the middle and above it, and so does the
// highlight.
constexpr ChartPoint kHighlightPoints[] = {{169, 62}, {169, 20}, {210, 20}, {210, 62}};
constexpr UInt8 kHighlightCodes[] = {0xE3};

constexpr auto kBalloonPath = PackedPath(kBalloonPoints, kBalloonCodes);
constexpr auto kStringPath = PackedPath(kStringPoints, kStringCodes);
constexpr auto kHighlightPath = PackedPath(kHighlightPoints, kHighlightCodes);

// The result when a polylist does not fit the workspace.
constexpr UInt16 kPolylistFull = 16;

UInt32 Colour(UInt16 i) {
    return MessageColor(theTypemessage.colorTable, i);
}

template <std::size_t S> UInt16 BuildPackedPath(const std::array<UInt8, S>& packed) {
    Outline* path = BuildPathStart(&ThePathOutline());
    return BuildPathVexTo(path, packed.data(), UInt32(packed.size()));
}

template <std::size_t S>
UInt16 DrawPackedPath(const DrawingData* data, const std::array<UInt8, S>& packed,
                      const ColorPair& pair, bool closed) {
    if (UInt16 err = BuildPackedPath(packed)) return err;
    ThePathOutline().closed = closed ? 1 : 0;
    return UInt16(DoThePath(&data->mapping, &pair, drawingOutlineBrush));
}

UInt16 DrawLetter(const DrawingData* data) {
    // The scales are halved in place and not restored here, so a second call on the same scales
    // would halve them again.
    vectorXScale = UInt16(vectorXScale / 2);
    vectorYScale = UInt16(vectorYScale / 2);
    if (UInt16 err = Build64KCharPath(SInt16(data->letter))) return err;
    if (UInt16 err = BuildCharPolylist(data, kFullLineBreaking)) return err;
    const Outline& polylist = ThePolylist();
    UInt16 xmin;
    const UInt16 xmax = BoundUncoordinates(&xmin, polylist.xs, StoredVertices(polylist));
    // The width is the letter's own right edge, which centres it on the sphere; the height comes
    // from the chart's ink bottom, so tall and short letters keep their relative places. The added
    // 255 also keeps the radius above zero: an ink bottom of 0 still gives 63 * 1.4142 = 89.
    BalloonizeThePolylist(xmax, UInt16(theChart.inkBottom * 256 + 255));
    const ColorPair pair = {recipeColors[0], recipeColors[1]};
    const UInt32 brush = BuildMessageBrush(UInt16(theTypemessage.outlineDiameter / 2));
    return UInt16(DoThePolylist(&data->mapping, &pair, brush));
}

UInt16 DrawHighlight(const DrawingData* data) {
    if (UInt16 err = BuildPackedPath(kHighlightPath)) return err;
    if (BuildThePathPolylist(kFullLineBreaking) < 0) return kPolylistFull;
    BalloonizeThePolylist(0xFFFF, 0xFFFF);
    const ColorPair pair = {Colour(kHighlightFill), Colour(kHighlightFrame)};
    return UInt16(DoThePolylist(&data->mapping, &pair, drawingOutlineBrush));
}

// The distance of (dx, dy) from the origin along the angle t.
UInt16 Distance(SInt16 dx, SInt16 dy, UInt16 t) {
    // Dividing the longer leg by its own sine or cosine keeps the divisor away from zero. For (3,
    // 4) that is 4 / 0.8 = 5.
    if (Abs(dx) < Abs(dy)) return Normalize14Unsigned(Abs(dy), Abs(Sin(t)));
    return Normalize14Unsigned(Abs(dx), Abs(Cos(t)));
}

} // namespace

UInt16 BalloonDoLevelFunction(const Typemessage* old) {
    return NewColorsDoLevel(old->colorTable, 1, 14, 0, 12, kBalloonFrame, 1, 1);
}

UInt16 SetBalloonParameters() {
    const UInt16 n = theTypemessage.textLength;
    for (UInt16 i = 0; i < n; ++i) {
        Chartcell& cell = CellOf(i);
        if (TestChar(kFoundryVisible, SInt16(i)) != 0) cell.width = kBalloonWidth;
        cell.bottom = kBalloonBottom;
    }
    const bool staggered = n > 1 && (theTypemessage.modifiers & kModifierUpsideDown) != 0;
    const UInt16 h = staggered ? kStaggeredRowHeight : kBalloonRowHeight;
    rowHeight = pointsizeHeight = h;
    rowDy = ScaleUnsignedRounded(h, theTypemessage.rowScale, 1024);
    spaceDx = SInt16(spaceDx / 2);
    return Colour(kBalloonFrame) != 0 ? UInt16(theTypemessage.outlineDiameter / 4) : 0;
}

UInt16 BalloonKernFunction(SInt16 letter, Chartcell* cell, KernData*, UInt16) {
    if (letter <= 0) return 0;
    const Chartcell& previous = CellOf(UInt16(letter - 1));
    // Builds on the previous cell's x, so letters must be placed in rising order. A balloon at 0
    // puts the next at 120, 8 units clear of its width of 112.
    cell->x = UInt16(previous.x + (previous.width != 0 ? kBalloonPitch : UInt16(spaceDx)));
    return 0;
}

UInt16 PreDrawBalloon() {
    recipeColors[3] = Colour(kBalloonString);
    return 0;
}

UInt16 DrawBalloonCell(DrawingData* data) {
    // Moved before PreDoChar, so that its test sees the lowered place. Letter 0 is even and stays
    // up, so a lone letter fits the unstaggered row.
    if ((theTypemessage.modifiers & kModifierUpsideDown) && (data->letter & 1))
        data->mapping.yStart = UInt16(data->mapping.yStart + kStaggerDrop);
    if (!PreDoChar(&data->mapping, drawingOutlineBrush)) return 0;
    // The fills are entries 4 to 9: a count of 7 gives 4 + 1, entry 5.
    const ColorPair balloon = {Colour(kBalloonFills + drawnCellCount % kBalloonFillCount),
                               Colour(kBalloonFrame)};
    if (UInt16 err = DrawPackedPath(data, kBalloonPath, balloon, true)) return err;
    // The string has no fill: it is stroked as one open line through the knot and down, so
    // that its line, which encloses nothing, is drawn on every device.
    const ColorPair string = {recipeColors[2], recipeColors[3]};
    if (UInt16 err = DrawPackedPath(data, kStringPath, string, recipeColors[2] != 0)) return err;
    if (UInt16 err = DrawLetter(data)) return err;
    return DrawHighlight(data);
}

void BalloonizeThePolylist(UInt16 width, UInt16 height) {
    Outline& polylist = ThePolylist();
    const UInt16 n = StoredVertices(polylist);
    const UInt16 radius = UInt16(UInt32(height / 4) * 14142 / 10000);
    for (UInt16 i = 0; i < n; ++i) {
        const SInt16 dx = SInt16(polylist.xs[i] / 2 - width / 4);
        const SInt16 dy = SInt16(polylist.ys[i] / 2 - height / 4);
        const UInt16 t = Arctan(dx, dy);
        const UInt16 u = ScaleUnsigned(Distance(dx, dy, t), kBulgeAngle, radius);
        const SInt16 m = Scale14Signed(kSphereCentre, Sin(u));
        polylist.xs[i] = UInt16(kSphereCentre + Scale14Signed(m, Cos(t)));
        polylist.ys[i] = UInt16(kSphereCentre + Scale14Signed(m, Sin(t)));
    }
}
