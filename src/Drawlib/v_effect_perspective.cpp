/*
 * Draws each letter from its farthest stage to its face, one stage a pass. For a stage,
 * DrawPerspectiveCell has the letter's outline put into the polylist, then draws it as a scaled
 * copy, with or without zoom lines, or as solid sides. The polylist is the working outline and
 * gets scaled or rebuilt, while the path outline keeps the unscaled letter; the copy between them
 * must therefore be made first. SetPerspectiveGlobals runs in the parameter step and not in
 * PreDrawPerspective, so the parameters have to be set before drawing.
 */
#include "Drawlib/v_effect_perspective.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_debugger.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_wrap.h"
#include "Drawlib/v_effect_layer.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

namespace {

// The result when a side does not fit the polylist.
constexpr UInt16 kPolylistFull = 16;
// Corners that turn by this much or more get a zoom line; so does every fifth vertex.
constexpr UInt16 kZoomTurn = 7463;
constexpr UInt16 kZoomSpacing = 5;

const EffectData& Effect() {
    return theTypemessage.effect;
}

UInt16 Stages() {
    return Effect().effectCount;
}

UInt8 Flags() {
    return Effect().effectFlags;
}

UInt32 Colour(SInt32 i) {
    return MessageColor(theTypemessage.colorTable, i);
}

SInt16* Xs(Outline& o) {
    return reinterpret_cast<SInt16*>(o.xs);
}
SInt16* Ys(Outline& o) {
    return reinterpret_cast<SInt16*>(o.ys);
}

UInt16 Direction(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    // Saturating keeps the sign of a long distance: from -30000 to 30000 is 60000, which would
    // turn negative in 16 bits.
    return Arctan(SaturateSigned(SInt32(x1) - x0), SaturateSigned(SInt32(y1) - y0));
}

// The frame of the outlined stages: the layer colours' or the stage frame colour.
ColorPair OutlinedStagePair() {
    ColorPair pair = {0, Colour(Stages() + 4)};
    if (Flags() & kPerspectiveLayerColors) LayerColors(&pair);
    return pair;
}

// A stage drawn as an outlined copy of the letter, with zoom lines to the next nearer stage.
UInt16 DrawOutlinedStage(UInt16 k, UInt16 s) {
    Outline& p = ThePolylist();
    const UInt16 n = StoredVertices(p);
    const bool zoom = (Flags() & kPerspectiveZoomLines) != 0;
    // The zoom lines start from the unscaled letter, so it is saved before the polylist is scaled.
    if (zoom) CopyPolylistToAlternate();
    ScaleForPerspective(Xs(p), Ys(p), n, s);
    if (zoom) BuildSafeWrapTable(&p);
    const ColorPair pair = OutlinedStagePair();
    // Without layer colours the copy is drawn for the farthest stage alone; later passes add just
    // their zoom lines.
    if (drawingPass == 1 || (Flags() & kPerspectiveLayerColors)) {
        if (UInt16 err = UInt16(DrawThePolylist(&pair, drawingOutlineBrush))) return err;
    }
    if (!zoom) return 0;
    const UInt32 frame = (Flags() & kPerspectiveLayerColors) ? pair.frame : Colour(k + 3);
    return DrawZoomLines(UInt16(k - 1), frame);
}

// Adds the alternate vertices of the side, scaled to the stage; false when they do not fit.
bool AddStageVertices(const Side* side, bool backwards, UInt16 stage) {
    Outline& alt = ThePathOutline();
    SInt16 vertices[kOutlineVertexLimit + 1];
    const UInt16 count = SideVertices(*side, backwards, StoredVertices(alt), vertices);
    // Scaling works on these local copies, so the alternate outline can serve the other stages and
    // sides.
    SInt16 xs[kOutlineVertexLimit + 1], ys[kOutlineVertexLimit + 1];
    for (UInt16 k = 0; k < count; ++k) {
        xs[k] = SInt16(alt.xs[vertices[k]]);
        ys[k] = SInt16(alt.ys[vertices[k]]);
    }
    ScaleForPerspective(xs, ys, count, stage);
    for (UInt16 k = 0; k < count; ++k)
        if (AddVertex(UInt16(xs[k]), UInt16(ys[k])) != 0) return false;
    return true;
}

} // namespace

UInt16 PerspectiveDoLevelFunction(const Typemessage* old) {
    const EffectData& was = old->effect;
    const EffectData& now = Effect();
    if (was.effectCount != now.effectCount || was.effectFlags != now.effectFlags ||
        was.effectPointX != now.effectPointX || was.effectPointY != now.effectPointY)
        return 0xFFFF;
    const bool constrained = (theTypemessage.modifiers & kModifierConstrainFrame) != 0;
    if (was.effectAngle != now.effectAngle || was.effectDepth != now.effectDepth) {
        // The narrowed frame depends on the stages.
        if (constrained) return 0xFFFF;
        theTypemessage.doLevel = SInt16(0xFFFE);
    }
    const SInt16 a = SInt16(now.effectCount);
    SInt16 level = SInt16(a + 1);
    if (was.effectExtra != now.effectExtra) {
        if (constrained) return 0xFFFF;
        if (UInt16(was.effectExtra) < UInt16(now.effectExtra) || now.effectDepth != 0 ||
            now.effectAngle != 0 || (now.effectFlags & kPerspectiveOutlined) != 0)
            theTypemessage.doLevel = SInt16(0xFFFE);
        else
            level = 0;
    }
    if (now.effectFlags & kPerspectiveLayerColors) return LayerColorDoLevel(old->colorTable);
    // With zoom lines the frame entries run from 3 to a + 4: the face's frame, one line colour a
    // stage, and the frame of the outlined copy. Three stages make that five entries, 3 to 7.
    const SInt16 frames = (now.effectFlags & kPerspectiveZoomLines) ? SInt16(a + 2) : 1;
    return NewColorsDoLevel(old->colorTable, level, SInt16(a + 5), 1, 2, 3, 1, frames);
}

UInt16 PerspectiveBoundsFunction(Rect* rect) {
    const EffectData& effect = Effect();
    const Placement& frame = recipePlacement;
    // The mask drops whole quarter turns, so an arc at 0x4000 counts as not turned.
    const bool turnedArc = IsArcPlacement(frame) && (frame.baselineAngle & 0x3FFF) != 0;
    if (!(effect.effectFlags & kPerspectiveFlat) && effect.effectAngle == 0 &&
        effect.effectDepth == 0 && !turnedArc)
        return 0;
    SetPerspectiveGlobals();
    Rect stages;
    BoundPerspectiveStages(&stages, *rect, 0, Stages());
    return UInt16(UnionRectangle(rect, stages));
}

UInt16 SetPerspectiveParameters() {
    SetPerspectiveGlobals();
    if (Flags() & kPerspectiveLayerColors) return LayerOutlineDiameter();
    const SInt16 frames = (Flags() & kPerspectiveZoomLines) ? SInt16(Stages() + 2) : 1;
    return OutlineColorsOpaque(theTypemessage.colorTable, 3, 1, frames) != 0
               ? theTypemessage.outlineDiameter
               : 0;
}

UInt16 PreDrawPerspective() {
    vectorUseRunArray = 0;
    // An outlined face without a frame colour takes its fill as the frame when the outline has a
    // radius, as LayerColors does for the layers.
    if ((Flags() & kPerspectiveOutlined) && recipeColors[1] == 0 && outlineRadius.y != 0)
        recipeColors[1] = recipeColors[0];
    drawingPassCount = UInt16(Stages() + 1);
    return 0;
}

UInt16 DrawPerspectiveCell(DrawingData* data) {
    const UInt16 a = Stages();
    // The stage number: with three stages, passes 1 to 4 give 3, 2, 1 and 0, and 0 is the face.
    const UInt16 s = UInt16(drawingPassCount - drawingPass);
    if (s == 0) {
        const ColorPair face = {recipeColors[0], recipeColors[1]};
        return DrawFace(data, &face, drawingOutlineBrush);
    }
    UInt16 k = s;
    // Stages can be merged when there is no twist, since their sides then run on in straight
    // lines. If stages 3 and 2 share a colour, the pass of stage 3 lowers k to 2 and draws from
    // stage 1 to stage 3, and the pass of stage 2 returns at once.
    if (!(Flags() & kPerspectiveLayerColors) && Effect().effectAngle == 0) {
        // Neighbouring stages of one colour are drawn once, by the farthest of them.
        const UInt32 c = Colour(s + 3);
        // The test s < a keeps the farthest stage from being compared with entry a + 4, which is a
        // frame colour and not a stage's.
        if (s < a && c == Colour(s + 4)) return 0;
        while (k > 1 && Colour(k + 2) == c)
            --k;
    }
    // Tested before DoChar, so a stage outside the visible area costs no outline.
    if (!PerspectiveThingInBounds(&data->mapping, k, s)) return 0;
    if (UInt16 err = DoChar(data, nullptr, drawingOutlineBrush)) return err;
    if (Flags() & kPerspectiveOutlined) return DrawOutlinedStage(k, s);
    return DrawSolidPerspectiveSides(k, s);
}

bool PerspectiveThingInBounds(const MappingData* mapping, UInt16 from, UInt16 to) {
    Placement cell;
    CalculateVectorScale(&cell, mapping);
    Rect bounds;
    BoundPlacement(&bounds, cell);
    // Outlined copies in the layer colours draw only their own stage.
    if ((Flags() & kPerspectiveOutlined) != kPerspectiveLayerColors) from = UInt16(from - 1);
    Rect stages;
    BoundPerspectiveStages(&stages, bounds, from, to);
    return RectangleVisible(stages) != 0;
}

UInt16 DrawZoomLines(UInt16 stage, UInt32 colour) {
    if (colour == 0) return 0;
    const Outline& p = ThePolylist();
    const Outline& alt = ThePathOutline();
    const UInt16 n = WrapTablePoints(p);
    const SInt16* next = vectorWorkspace.wrap.next;
    const SInt16* previous = vectorWorkspace.wrap.previous;
    UInt16 counter = kZoomSpacing;
    for (SInt16 v = SInt16(n - 1); v >= 0; --v) {
        // The 16-bit difference wraps with the angle: from 0xFFF0 to 0x0010 is a turn of 32, not
        // almost a full circle.
        const SInt16 turn = SInt16(VertexDirection(p, UInt16(v), UInt16(next[v])) -
                                   VertexDirection(p, UInt16(previous[v]), UInt16(v)));
        UInt16 bend = Abs(turn);
        // A vertex that brings the count to 0 is raised to the threshold, so it draws its line and
        // the counter restarts below before it could wrap.
        if (--counter == 0 && bend < kZoomTurn) bend = kZoomTurn;
        if (bend < kZoomTurn) continue;
        SInt16 xs[2] = {SInt16(alt.xs[v]), SInt16(p.xs[v])};
        SInt16 ys[2] = {SInt16(alt.ys[v]), SInt16(p.ys[v])};
        // The count of 1 scales just the first point, which comes from the unscaled letter; the
        // second is already at its stage in the polylist.
        ScaleForPerspective(xs, ys, 1, stage);
        if (UInt16 err = UInt16(DrawPolylineOrPath(xs, ys, 2, colour, drawingOutlineBrush)))
            return err;
        counter = kZoomSpacing;
    }
    return 0;
}

UInt16 DrawSolidPerspectiveSides(UInt16 k, UInt16 s) {
    Outline& p = ThePolylist();
    BuildSafeWrapTable(&p);
    // PerspectiveSegmentVisible tells front from back by the direction of an edge, so the contours
    // must run a known way round before the sides are collected.
    TurnWrapTableClockwise(p, false);
    // Each side built below overwrites the polylist, so its vertices are read from this copy.
    CopyPolylistToAlternate();
    // With a twist the edges of the near stage point other ways than the letter's, so visibility
    // is judged on that stage's outline.
    if (Effect().effectAngle != 0)
        ScaleForPerspective(Xs(p), Ys(p), StoredVertices(p), UInt16(k - 1));
    BuildTheSideArray(&PerspectiveSegmentVisible);
    const UInt32 c = Colour(s + 3);
    // The sides get a frame in their own colour when the face has a frame, and none otherwise.
    const ColorPair pair = {c, recipeColors[1] != 0 ? c : 0};
    for (UInt16 i = theSideCount; i > 0; --i) {
        if (UInt16 err = BuildPerspectiveSidePolylist(&theSideArray[i - 1], k, s)) return err;
        if (UInt16 err = UInt16(DrawThePolylist(&pair, drawingOutlineBrush))) return err;
    }
    return 0;
}

bool PerspectiveSegmentVisible(SInt16 i, SInt16 j) {
    const Outline& p = ThePolylist();
    const UInt16 along = VertexDirection(p, UInt16(i), UInt16(j));
    const UInt16 towards =
        Direction(SInt16(p.xs[i]), SInt16(p.ys[i]), vanishingPoint.x, vanishingPoint.y);
    // The unsigned difference wraps at a full turn, so this asks for an angle from 0 to half a
    // turn, both ends included: 0x1000 less 0xF000 is 0x2000, which is visible.
    return UInt16(along - towards) <= 0x8000;
}

UInt16 BuildPerspectiveSidePolylist(const Side* side, UInt16 k, UInt16 s) {
    StartPolylist(kNoLineBreaking);
    // The polygon goes forward along the near stage and back along the far one, so its edges do
    // not cross over.
    if (!AddStageVertices(side, false, UInt16(k - 1))) return TypesetDebuggerBreak(kPolylistFull);
    // With effectExtra 0 the farthest stage shrinks to a point, so one vertex at the vanishing
    // point replaces the whole way back.
    if (Effect().effectExtra == 0 && s == Stages()) {
        if (AddVertex(UInt16(vanishingPoint.x), UInt16(vanishingPoint.y)) != 0)
            return TypesetDebuggerBreak(kPolylistFull);
    } else if (!AddStageVertices(side, true, s)) {
        return TypesetDebuggerBreak(kPolylistFull);
    }
    return FinishPolygon() != 0 ? TypesetDebuggerBreak(kPolylistFull) : 0;
}
