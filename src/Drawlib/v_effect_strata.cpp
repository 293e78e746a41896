#include "Drawlib/v_effect_strata.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/d_wrap.h"
#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_sliced_polylist.h"

#include <algorithm>

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;
constexpr UInt16 kPolylistFull = 16;
constexpr UInt8 kStretchAlignment = 0x50;
// Below this angle the bands stand upright.
constexpr SInt16 kLevelBandsAngle = 0x2000;
// Points closer than this to the next one along the outline (in both directions, 8.8 chart
// units) are dropped from the outline that the bands are cut from.
constexpr UInt16 kThinningDistance = 400;
constexpr SInt32 kUnit = 256; // one chart unit in 8.8

UInt16 Bands() {
    return std::max<UInt16>(theTypemessage.effect.effectCount, 1);
}

UInt8 Flags() {
    return theTypemessage.effect.effectFlags;
}

bool UprightBands() {
    return theTypemessage.effect.effectAngle < kLevelBandsAngle;
}

// The band colours, entries 2 onwards of the colour list; those past the list are transparent.
struct BandColours {
    UInt32 colours[kMessageColorCount];
    BandColours() {
        for (UInt16 i = 0; i < kMessageColorCount; ++i)
            colours[i] = MessageColor(theTypemessage.colorTable, 2 + i);
    }
};

UInt32 OutlineColour() {
    return MessageColor(theTypemessage.colorTable, Bands() + 2);
}

bool Near(UInt16 a, UInt16 b) {
    const UInt16 ha = UInt16(a >> 1), hb = UInt16(b >> 1);
    return UInt16(ha > hb ? ha - hb : hb - ha) < kThinningDistance / 2;
}

// Thins the outline that the bands are cut from: a point that lies near the next one along its
// polygon is dropped. Each polygon is walked against its next links, so that the point before a
// dropped one is compared with its new successor: the edges left are no shorter than the
// distance, and no run of close points is cut away as a chord. A polygon keeps at least one
// point, so that its count never ends the list of polygons early. Fewer, longer edges keep the
// crossings of each cut within what a slice holds.
void ThinOutline(Outline& o) {
    BuildSafe64KWrapTable(&o);
    SInt16* next = vectorWorkspace.wrap.next;
    SInt16* previous = vectorWorkspace.wrap.previous;
    const UInt16 covered = WrapTablePoints(o);
    bool dropped[kOutlineVertexLimit] = {};
    UInt16 start = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && o.polygonCounts[k] != 0 && start < covered;
         ++k) {
        const UInt16 count = std::min<UInt16>(o.polygonCounts[k], UInt16(covered - start));
        UInt16 kept = count, unchanged = 0;
        UInt16 p = UInt16(start + count - 1);
        while (kept > 1 && unchanged < kept) {
            const UInt16 q = UInt16(next[p]), before = UInt16(previous[p]);
            if (Near(o.xs[p], o.xs[q]) && Near(o.ys[p], o.ys[q])) {
                dropped[p] = true;
                next[before] = SInt16(q);
                previous[q] = SInt16(before);
                --kept;
                unchanged = 0;
            } else {
                ++unchanged;
            }
            p = before;
        }
        o.polygonCounts[k] = UInt16(o.polygonCounts[k] - (count - kept));
        start = UInt16(start + count);
    }
    const UInt16 n = StoredVertices(o);
    UInt16 w = 0;
    for (UInt16 i = 0; i < n; ++i) {
        if (dropped[i]) continue;
        o.xs[w] = o.xs[i];
        o.ys[w] = o.ys[i];
        ++w;
    }
    o.vertexCount = w;
}

UInt16 Slice(UInt16 cutA, UInt16 cutB, LineBreakingCode code, VertexSink sink) {
    return BuildSlicedPolylist(cutA, cutB, code, sink) < 0 ? kPolylistFull : 0;
}

// The cut at k of d parts of the span from the area's start, relative to the cell's origin.
UInt16 Cut(SInt32 start, SInt32 span, UInt32 k, UInt32 d, SInt32 origin) {
    return TruncateToWord(SInt32(start + DivideRoundedWide(SInt64(span) * k, d) - origin));
}

} // namespace

UInt16 StrataDoLevelFunction(const Typemessage* old) {
    const EffectData& now = theTypemessage.effect;
    if (old->effect.effectCount != now.effectCount) return kEverythingNew;
    const bool same =
        old->effect.effectAngle == now.effectAngle && old->effect.effectFlags == now.effectFlags;
    const SInt16 a = SInt16(now.effectCount);
    return NewColorsDoLevel(old->colorTable, same ? 1 : 0, SInt16(a + 3), 0, SInt16(a + 1),
                            SInt16(a + 2), 1, 1);
}

UInt16 DrawStrataCell(DrawingData* data) {
    BandColours bands;
    const UInt32 outline = OutlineColour();
    if (ColorsIdentical(bands.colours, Bands())) {
        const ColorPair pair = {bands.colours[0], outline};
        return DrawFace(data, &pair, drawingOutlineBrush);
    }
    if (!PreDoChar(&data->mapping, drawingOutlineBrush)) return 0;
    vectorUseRunArray = 0;
    const SInt16 letter = SInt16(data->letter);
    if (UInt16 err = Build64KCharPath(letter)) return err;
    if (UInt16 err = BuildCharPolylist(data, kNoLineBreaking)) return err;
    if ((Flags() & kStrataCutBothWays) == 0) {
        CopyPolylistToAlternate();
        Outline& alternate = ThePathOutline();
        if (UprightBands())
            FlipVerticesClockwise(alternate.xs, alternate.ys, StoredVertices(alternate));
        ThinOutline(alternate);
    }
    StrataData strata;
    SetStrataData(&strata, data);
    if (UInt16 err = ColorsLoop(bands.colours, Bands(), &DrawStrataStages, &strata)) return err;
    if (outline == 0) return 0;
    if (UInt16 err = Build64KCharPath(letter)) return err;
    if (UInt16 err = BuildCharPolylist(data, kCurvyLineBreaking)) return err;
    const ColorPair pair = {0, outline};
    return UInt16(DoThePolylist(&data->mapping, &pair, drawingOutlineBrush));
}

void SetStrataData(StrataData* strata, const DrawingData* data) {
    const MappingData& m = data->mapping;
    strata->originX = SInt32(m.xStart) * kUnit;
    strata->originY = SInt32(m.yStart) * kUnit;
    strata->areaLeft = strata->originX;
    strata->areaTop = strata->originY;
    if (Flags() & kStrataSpanText) {
        const UInt8 alignment = theTypemessage.alignment;
        GetChartcellBounds(alignment);
        const SInt32 left = SInt32(chartcellBounds.left) + outlineRadius.x;
        SInt32 right = chartcellBounds.right;
        if ((alignment & 0xF0) == kStretchAlignment) {
            RowData row;
            right = left + GetRowData(&row, UInt8(data->row));
        }
        right -= outlineRadius.x;
        const SInt32 top = SInt32(chartcellBounds.top) + outlineRadius.y;
        const SInt32 bottom = SInt32(chartcellBounds.bottom) - outlineRadius.y;
        strata->areaLeft = left * kUnit;
        strata->widthSpan = (right - left - 1) * kUnit;
        strata->areaTop = top * kUnit;
        strata->heightSpan = (bottom - top - 1) * kUnit;
        return;
    }
    strata->widthSpan = SInt32(m.cellWidth) * kUnit - kUnit;
    SInt32 rangeTop = SInt32(theChart.inkTop) * kUnit, rangeBottom = theChart.inkBottom * kUnit;
    if (Flags() & kStrataCutBothWays) {
        const Outline& polylist = ThePolylist();
        UInt16 minimum;
        rangeBottom = BoundUncoordinates(&minimum, polylist.ys, StoredVertices(polylist));
        rangeTop = minimum;
    }
    strata->areaTop += rangeTop;
    strata->heightSpan = rangeBottom - rangeTop;
}

UInt16 DrawStrataStages(UInt16 first, UInt16 last, UInt32* colours, void* strataData) {
    const auto* strata = static_cast<const StrataData*>(strataData);
    if (UInt16 err = BuildStrataPolylist(drawingData, strata, first, last)) return err;
    colours[1] = 0;
    const ColorPair pair = {colours[0], colours[1]};
    return UInt16(DoThePolylist(&drawingData->mapping, &pair, BrushSizeFromDimensions(1, 1)));
}

UInt16 BuildStrataPolylist(const DrawingData* data, const StrataData* strata, UInt16 first,
                           UInt16 last) {
    const UInt32 a = Bands();
    const UInt8 flags = Flags();
    UInt32 d = a, e = UInt32(last) + 1;
    if (flags & kStrataMirrored) {
        d = 2 * a;
        e = 2 * a - first;
    } else if (flags & kStrataCutBothWays) {
        e = a;
    }
    if (first == 0 && d == e && MappingCurvy() == 0) return 0;

    const UInt16 top = Cut(strata->areaTop, strata->heightSpan, first, d, strata->originY);
    const UInt16 bottom = Cut(strata->areaTop, strata->heightSpan, e, d, strata->originY);
    if (flags & kStrataCutBothWays) {
        if (UInt16 err = Build64KCharPath(SInt16(data->letter))) return err;
        if (UInt16 err = BuildCharPolylist(data, kNoLineBreaking)) return err;
        CopyPolylistToAlternate();
        if (UInt16 err = Slice(top, bottom, kNoLineBreaking, &AddVertex)) return err;
    } else if (!UprightBands()) {
        return Slice(top, bottom, kCurvyLineBreaking, &AddVertex);
    }

    const UInt16 left = Cut(strata->areaLeft, strata->widthSpan, first, d, strata->originX);
    const UInt16 right = Cut(strata->areaLeft, strata->widthSpan, e, d, strata->originX);
    if (flags & kStrataCutBothWays) {
        CopyPolylistToAlternate();
        Outline& alternate = ThePathOutline();
        FlipVerticesClockwise(alternate.xs, alternate.ys, StoredVertices(alternate));
    }
    return Slice(left, right, kCurvyLineBreaking, &AddVertex90Counterclockwise);
}

SInt16 AddVertex90Counterclockwise(UInt16 x, UInt16 y) {
    return AddVertex(y, UInt16(~x));
}
