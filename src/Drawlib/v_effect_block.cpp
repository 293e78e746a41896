/*
 * Paints extruded letters in two passes, the sides first and the faces over them. For the sides, a
 * letter's polylist is copied to the path outline, and the polylist itself is then turned so that
 * the extrusion runs down. The turned copy decides which edges face the viewer and in what order
 * they are painted; the unturned copy supplies the coordinates that are drawn. Drawing a side
 * overwrites the turned polylist, so the side array must be complete and sorted before the first
 * side is drawn.
 */
#include "Drawlib/v_effect_block.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_debugger.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/d_wrap.h"
#include "Drawlib/v_effect_layer.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <algorithm>

namespace {

// The result when a side does not fit the polylist.
constexpr UInt16 kPolylistFull = 16;
// The side colours start at entry 4 of the message's colours.
constexpr UInt16 kFirstSideColor = 4;
// Corners that turn by more than this (about 70 degrees) get an edge line.
constexpr UInt16 kHarshTurn = 12742;

UInt16 Stages() {
    return theTypemessage.effect.effectCount;
}

// The stages whose colours lie within the colour list; the others read as transparent.
UInt16 ListedStages() {
    return std::min<UInt16>(Stages(), kMessageColorCount - kFirstSideColor);
}

const UInt32* SideColors() {
    return theTypemessage.colorTable != nullptr ? theTypemessage.colorTable + kFirstSideColor
                                                : nullptr;
}

// With more stages than listed colours, the excess stages are transparent, so the side has one
// colour just when the listed ones are transparent too; entry 4 then stands for them all.
bool SideColorsIdentical() {
    if (!ColorsIdentical(SideColors(), ListedStages())) return false;
    return Stages() == ListedStages() || MessageColor(theTypemessage.colorTable, 4) == 0;
}

// One run's end and the next run's start are the same rounded value, so bands meet without a gap.
// An offset of 90 over 3 stages gives 0, 30, 60 and 90. A stage count of zero divides by 1
// instead.
SInt16 Depth(SInt16 offset, UInt16 stage) {
    return ScaleSignedRounded(offset, SInt16(stage), Stages() != 0 ? Stages() : 1);
}

// Where the rows start and turn on an arc frame: the letters at which the extrusion runs along
// the arc, as fractions of the source width.
void SetArcProgression(UInt16 v) {
    // The angles wrap at 0x10000, and b is the sweep of the arc. The two directions tested lie
    // half a turn apart; one outside the sweep leaves its variable as it was. With b = 0x8000, v =
    // 0x4000 and a clockwise arc, c is 0x8000 and d is 0x4000, so drawingXstart16 becomes 0x8000,
    // the middle. A widdershins arc counts from the other end. The tests d < b and g < b also keep
    // a zero sweep from being divided by.
    const Placement& frame = recipePlacement;
    const UInt16 b = frame.skew;
    const bool widdershins = (frame.placementType & WiddershinsArc) != 0;
    UInt16 c = UInt16(-(b / 2) - 0x4000);
    if (widdershins) c = UInt16(c - 0x8000);
    auto fraction = [&](UInt16 d) {
        const UInt32 e = widdershins ? UInt32(b - d - 1) : d;
        return UInt16((e << 16) / b);
    };
    const UInt16 d = UInt16(v - c - 0x8000);
    if (d < b) drawingXstart16 = fraction(d);
    const UInt16 g = UInt16(v - c);
    if (g < b) drawingXreverse16 = fraction(g);
}

// The cell's placement, bounded and widened by the offset; false when it does not show.
bool ExtrudedCellVisible(const DrawingData* data, Rect* bounds) {
    Placement cell;
    CalculateVectorScale(&cell, &data->mapping);
    BoundPlacement(bounds, cell);
    ExpandBoundsFor2D(bounds);
    return BrushedRectangleVisible(*bounds, drawingOutlineBrush) != 0;
}

// Turns the polylist (not its alternate) about the centre so that the extrusion runs towards
// growing y, and moves the centre to 0x8000 so that the coordinates compare unsigned.
void TurnPolylistForSides(const Rect& bounds) {
    APoint centre;
    RectangleCenter(&centre, bounds);
    Outline& p = ThePolylist();
    const UInt16 n = StoredVertices(p);
    RotateStretchedVertices(reinterpret_cast<SInt16*>(p.xs), reinterpret_cast<SInt16*>(p.ys), n,
                            UInt16(0x4000 - recipeAngle), centre.x, centre.y,
                            recipePlacement.stretch, 4096);
    for (UInt16 i = 0; i < n; ++i) {
        // Subtracting 0x8000 wraps like adding it: a point one left of the centre becomes 0x7FFF,
        // the centre 0x8000 and one to the right 0x8001.
        p.xs[i] = UInt16(p.xs[i] - centre.x - 0x8000);
        p.ys[i] = UInt16(p.ys[i] - centre.y - 0x8000);
    }
}

UInt16 DrawSidePolylist(const Side* side, SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1,
                        const ColorPair& pair) {
    if (UInt16 err = BuildSidePolylist(side, x0, y0, x1, y1)) return err;
    return UInt16(DrawThePolylist(&pair, drawingOutlineBrush));
}

// A run of side stages of one colour (a ColorsLoop function).
UInt16 DrawSideStages(UInt16 first, UInt16 last, UInt32* colours, void* side) {
    ColorPair pair = {colours[0], colours[1]};
    // Bands go without a frame when the face has none, or when DrawSide later draws one frame
    // round the whole side; lines between the bands would otherwise show.
    if (recipeColors[1] == 0 || recipeColors[3] != 0) pair.frame = 0;
    return DrawSidePolylist(static_cast<const Side*>(side), Depth(recipeXOffset, first),
                            Depth(recipeYOffset, first), Depth(recipeXOffset, UInt16(last + 1)),
                            Depth(recipeYOffset, UInt16(last + 1)), pair);
}

} // namespace

UInt16 BlockDoLevelFunction(const Typemessage* old) {
    const EffectData& now = theTypemessage.effect;
    const SInt16 a = SInt16(now.effectCount);
    // The side frame's colour sits after the stage colours, at entry 7 for 3 stages and 9 for 5,
    // so a new count shifts its place in the list.
    if (old->effect.effectCount != now.effectCount) return 0xFFFF;
    if (old->effect.effectAngle != now.effectAngle || old->effect.effectDepth != now.effectDepth) {
        // The narrowed frame depends on the offset.
        if (theTypemessage.modifiers & kModifierConstrainFrame) return 0xFFFF;
        theTypemessage.doLevel = SInt16(0xFFFE);
    }
    return NewColorsDoLevel(old->colorTable, 2, SInt16(a + 5), 2, SInt16(a + 1), 3, SInt16(a + 1),
                            2);
}

UInt16 SetBlockParameters() {
    const UInt32* colours = theTypemessage.colorTable;
    const bool framed =
        MessageColor(colours, 3) != 0 || MessageColor(colours, SInt32(Stages()) + 4) != 0;
    return framed ? theTypemessage.outlineDiameter : 0;
}

UInt16 PreDrawBlock() {
    Calculate2DOffsets();
    vectorUseRunArray = 0;
    const EffectData& effect = theTypemessage.effect;
    UInt16 v = UInt16(effect.effectAngle + 0x4000);
    if (IsArcPlacement(recipePlacement))
        SetArcProgression(v);
    else
        v = UInt16(v - theTypemessage.placement.skew);
    // The quarter turn added to v makes its top bit the sign of the cosine: an angle of 0 gives 1
    // and 0x8000 gives -1. The top bit of the plain angle does the same for the sine.
    drawingXProgression = (v & 0x8000) != 0 ? -1 : 1;
    drawingYProgression = (effect.effectAngle & 0x8000) != 0 ? -1 : 1;
    drawingPassCount = 2;
    recipeColors[3] = MessageColor(theTypemessage.colorTable, SInt32(Stages()) + 4);
    // A face without a frame is outlined in its own fill, so that it grows by the same line width
    // as the framed sides.
    if (recipeColors[3] != 0 && recipeColors[1] == 0) recipeColors[1] = recipeColors[0];
    return 0;
}

UInt16 DrawBlockCell(DrawingData* data) {
    if (drawingPass == 2) {
        const ColorPair face = {recipeColors[0], recipeColors[1]};
        return DrawFace(data, &face, drawingOutlineBrush);
    }
    Rect bounds;
    if (!ExtrudedCellVisible(data, &bounds)) return 0;
    if (UInt16 err = DoChar(data, nullptr, drawingOutlineBrush)) return err;
    // The copy must be taken before the polylist is turned, since the sides are later built from
    // its coordinates and the wrap table is made from it.
    CopyPolylistToAlternate();
    BuildSafeWrapTable(&ThePathOutline());
    TurnWrapTableClockwise(ThePathOutline(), false);
    TurnPolylistForSides(bounds);
    BuildTheSideArray(&BlockSegmentVisible);
    SortTheSideArray();
    return DrawTheSideArray(data);
}

bool BlockSegmentVisible(SInt16 i, SInt16 j) {
    return ThePolylist().xs[i] >= ThePolylist().xs[j];
}

UInt16 DrawTheSideArray(DrawingData* data) {
    for (UInt16 k = 0; k < theSideCount; ++k)
        if (UInt16 err = DrawSide(&theSideArray[k], data)) return err;
    return 0;
}

UInt16 DrawSide(Side* side, DrawingData* data) {
    const UInt32* colours = theTypemessage.colorTable;
    if (SideColorsIdentical()) {
        ColorPair pair = {MessageColor(colours, 4), recipeColors[3]};
        if (pair.frame == 0 && recipeColors[1] != 0) pair.frame = pair.fill;
        const UInt16 err = DrawSidePolylist(side, 0, 0, recipeXOffset, recipeYOffset, pair);
        // With frame and fill alike, edge lines would not show, so the work ends here.
        if (err != 0 || pair.fill == pair.frame) return err;
    } else {
        if (UInt16 err = ColorsLoop(SideColors(), ListedStages(), &DrawSideStages, side))
            return err;
        // The frame comes after the bands, which would otherwise paint over its inner half.
        if (recipeColors[3] != 0) {
            const ColorPair frame = {recipeColors[2], recipeColors[3]};
            if (UInt16 err = DrawSidePolylist(side, 0, 0, recipeXOffset, recipeYOffset, frame))
                return err;
        }
    }
    return recipeColors[3] != 0 ? DrawLinesAtHarshAngles(side, data) : 0;
}

// Reads the path outline and writes the polylist, so one side can be built again for several
// bands. The front and back edges together close one polygon: 4 side vertices give 8 polygon
// vertices.
UInt16 BuildSidePolylist(const Side* side, SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    const Outline& alt = ThePathOutline();
    const UInt16 n = StoredVertices(alt);
    SInt16 vertices[kOutlineVertexLimit + 1];
    StartPolylist(kNoLineBreaking);
    for (bool back : {false, true}) {
        const UInt16 count = SideVertices(*side, back, n, vertices);
        const SInt16 dx = back ? x1 : x0, dy = back ? y1 : y0;
        for (UInt16 k = 0; k < count; ++k) {
            const SInt16 v = vertices[k];
            if (AddVertex(UInt16(alt.xs[v] + dx), UInt16(alt.ys[v] + dy)) != 0)
                return TypesetDebuggerBreak(kPolylistFull);
        }
    }
    return FinishPolygon() != 0 ? TypesetDebuggerBreak(kPolylistFull) : 0;
}

UInt16 DrawLinesAtHarshAngles(const Side* side, DrawingData*) {
    const Outline& alt = ThePathOutline();
    SInt16 vertices[kOutlineVertexLimit + 1];
    const UInt16 count = SideVertices(*side, false, StoredVertices(alt), vertices);
    // A side round a whole polygon turns at its first vertex too.
    const bool closed = side->startVertex == side->endVertex;
    // An open side has no turn at its ends, so its first and last vertices are passed over. A
    // closed side lists its first vertex again at the end: for a square, count is 5, k runs from 0
    // to 3, and the vertex before the first is entry 3.
    for (UInt16 k = closed ? 0 : 1; k + 1 < count; ++k) {
        const SInt16 before = k > 0 ? vertices[k - 1] : vertices[count - 2];
        const SInt16 at = vertices[k], after = vertices[k + 1];
        // The signed difference wraps, so a turn across zero stays small: from 0xF000 to 0x1000 is
        // 0x2000, 45 degrees, and gets no line. A right angle, 0x4000, does.
        const SInt16 turn = SInt16(VertexDirection(alt, UInt16(at), UInt16(after)) -
                                   VertexDirection(alt, UInt16(before), UInt16(at)));
        if (Abs(turn) <= kHarshTurn) continue;
        const SInt16 xs[2] = {SInt16(alt.xs[at]), SInt16(alt.xs[at] + recipeXOffset)};
        const SInt16 ys[2] = {SInt16(alt.ys[at]), SInt16(alt.ys[at] + recipeYOffset)};
        if (UInt16 err =
                UInt16(DrawPolylineOrPath(xs, ys, 2, recipeColors[3], drawingOutlineBrush)))
            return err;
    }
    return 0;
}
