// The ruler's drawing: its ticks and numbers, the dashed lines and the track mark.

#include "GUI/Attachments/Rulers/SRulerAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/StOffscreenGWorld.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Moves from towards to by at most most, in either direction and without passing it: from 10 to 3
// by 4 gives 6, then 3. most must not be negative.
SInt16 StepToward(SInt16 from, SInt16 to, SInt16 most) {
    return SInt16(from + std::clamp<SInt32>(SInt32(to) - from, -most, most));
}

} // namespace

// Pieces of dash pixels, drawn and skipped in turn: a drawn piece holds the pixels from its
// start up to the next piece's, the last one also its end, so no pixel is drawn twice (which
// in XOR would take it out again).
void SRulerAttachment::DrawLine(Point a, Point b, SInt16 dash) {
    if (dash <= 0) {
        MoveTo(a.h, a.v);
        LineTo(b.h, b.v);
        return;
    }
    // From h 0 to 10 with dash 4, the pixels 0 to 3 are drawn, 4 to 7 skipped and 8 to 10 drawn.
    // When a equals b, one pixel is drawn.
    Point at = a;
    bool drawn = true;
    for (;;) {
        const Point next = {StepToward(at.v, b.v, dash), StepToward(at.h, b.h, dash)};
        const bool last = next.h == b.h && next.v == b.v;
        if (drawn) {
            const Point end =
                last ? next : Point{StepToward(next.v, at.v, 1), StepToward(next.h, at.h, 1)};
            MoveTo(at.h, at.v);
            LineTo(end.h, end.v);
        }
        if (last) break;
        drawn = !drawn;
        at = next;
    }
}

// The longest tick: doubled from 1 while twice it stays under half the ruler's thickness.
SInt16 SRulerAttachment::LongestTick(const MRect& frame) const {
    // The result is a power of two and at least 1, so WalkTicks can halve it evenly: a thickness
    // of 20 gives 8, and 16 gives 4.
    const SInt32 thickness = IsVertical() ? frame.right - frame.left : frame.bottom - frame.top;
    SInt16 longest = 1;
    while (2 * longest < thickness / 2)
        longest = SInt16(longest * 2);
    return longest;
}

// Halves the unit until the ticks would be too dense, then calls visit for multiples of that step
// in rising order, stopping before the frame's end. A unit that is not positive yields no ticks.
template <typename Visit>
void SRulerAttachment::WalkTicks(const MRect& frame, const Mapping& mapping, Visit visit) const {
    const bool vertical = IsVertical();
    const SInt16 longest = LongestTick(frame);
    const SInt16 start = vertical ? frame.top : frame.left;
    const SInt16 end = vertical ? frame.bottom : frame.right;
    // The layout coordinate of the ruler's zero; lo and hi below are the frame's ends measured
    // from it.
    const SInt32 zero = SInt32(mOriginOffset) + PanelCorner(mapping);
    const SInt32 lo = FrameToCoordinate(start, mapping) - zero;
    const SInt32 hi = FrameToCoordinate(end, mapping) - zero;
    auto frameOf = [&](double coordinate) {
        // Limited before the cast, since a coordinate outside 16 bits would otherwise wrap to a
        // place within the frame.
        return CoordinateToFrame(SInt16(std::clamp<double>(std::trunc(coordinate), -32768, 32767)),
                                 mapping);
    };

    const double unit = CalcUnit();
    if (!(unit > 0)) return;
    double step = unit;
    SInt32 whole = SInt32(unit);
    SInt16 length = longest;
    // Stops when the tick length is used up, when the unit no longer halves evenly, or when the
    // next finer tick would lie within a pixel of the start. An inch of 256 with longest 8 can go
    // down to a step of 16; a centimetre of 100.8 counts as 100, 50, 25 and stops at a quarter.
    while (length != 0 && whole % 2 == 0 && frameOf(zero + lo + whole / 2) - start > 1) {
        whole /= 2;
        length = SInt16(length / 2);
        step /= 2;
    }
    double position = std::trunc((lo - 1) / step + 1) * step;
    for (; position < hi; position += step) {
        SInt16 tick = longest;
        // Halves the length for each level the position does not fall on: with unit 256, step 16
        // and longest 8, position 64 misses 256 and 128 and gets length 2. The tolerance is half a
        // coordinate, which absorbs the rounding of fractional centimetre steps.
        for (double s = unit; s > step; s /= 2) {
            const double q = std::fabs(position / s);
            if (std::fabs(q - std::round(q)) <= 0.5 / s) break;
            tick = SInt16(tick / 2);
        }
        visit(Tick{frameOf(std::trunc(position + 0.5) + zero), tick, tick == longest, position});
    }
}

void SRulerAttachment::DoDraw(const MRect& frame) {
    Mapping mapping;
    const bool mapped = CalcMap(mapping);
    const bool vertical = IsVertical();
    const double unit = CalcUnit();
    {
        // The block ends before the guides and the track mark are drawn, so that the buffer is
        // already on the screen and their XOR works on the finished ruler.
        StColorPenState savedPen;
        StPortTextState savedText;
        PenNormal();
        StOffscreenGWorld offscreen(frame);
        EraseRect(&frame);
        FrameRect(&frame);
        Rect inner = frame;
        InsetRect(&inner, 1, 1);
        ClipRect(&inner);
        // Without a panel the ruler is an empty framed box.
        if (mapped) {
            const SInt16 justification = UTextTraits::SetPortTextTraits(mTextTraitsID);
            FontInfo info{};
            GetFontInfo(&info);
            const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
            const SInt16 longest = LongestTick(frame);
            bool anyNumber = false;
            Rect lastBox = {0, 0, 0, 0};
            WalkTicks(frame, mapping, [&](const Tick& tick) {
                if (vertical) {
                    MoveTo(SInt16(frame.right - tick.length - 2), tick.pixel);
                    LineTo(SInt16(frame.right - 2), tick.pixel);
                } else {
                    MoveTo(tick.pixel, SInt16(frame.bottom - tick.length - 2));
                    LineTo(tick.pixel, SInt16(frame.bottom - 2));
                }
                if (!tick.whole) return;
                Str255 number;
                // Numbers count upwards on both sides of zero: with unit 256, position 512 gives 2
                // and -256 gives 1.
                NumToString(SInt32(std::fabs(tick.position) / unit + 0.5), number);
                const SInt16 width = StringWidth(number);
                Rect box;
                if (vertical) {
                    box.top = SInt16(tick.pixel - lineHeight / 2);
                    box.left = SInt16(frame.left + 1);
                    box.bottom = SInt16(box.top + lineHeight);
                    box.right = SInt16(box.left + (frame.right - frame.left) - longest - 2);
                } else {
                    const SInt16 w = SInt16(width + 2);
                    box.left = SInt16(tick.pixel - w / 2);
                    box.top = SInt16(frame.top + 1);
                    box.right = SInt16(box.left + w);
                    box.bottom = SInt16(box.top + (frame.bottom - frame.top) - longest - 2);
                }
                Rect common;
                // Compared with the last number drawn, not the last tick, so crowded numbers are
                // thinned out while their tick lines stay.
                if (anyNumber && SectRect(&box, &lastBox, &common)) return;
                SInt16 h = box.left;
                if (justification == teCenter)
                    h = SInt16(box.left + (box.right - box.left - width) / 2);
                else if (justification == teFlushRight)
                    h = SInt16(box.right - width);
                MoveTo(h, SInt16(box.top + info.ascent));
                DrawString(number);
                lastBox = box;
                anyNumber = true;
            });
        }
    }
    DrawAllRules(true, false);
    DrawTrackPosition();
}

// The pixel distance between the last two whole ticks in the frame, or 0 when fewer than two are
// in it. As the ticks are measured after rounding to pixels, the result is a whole number.
float SRulerAttachment::GetPixelsPerInchOrCentimeter() {
    Mapping mapping;
    Rect frame;
    if (mRulerPane == nullptr || !CalcMap(mapping) || !mRulerPane->CalcLocalFrameRect(frame))
        return 0;
    bool first = true;
    SInt16 previous = 0;
    SInt32 distance = 0;
    WalkTicks(MRect(frame), mapping, [&](const Tick& tick) {
        if (!tick.whole) return;
        if (!first) distance = std::abs(SInt32(tick.pixel) - previous);
        previous = tick.pixel;
        first = false;
    });
    return float(distance);
}

// Shows the mark if it is absent and removes it if it is present, so calls have to come in pairs
// with the same position and frame.
void SRulerAttachment::DrawTrackPosition() {
    if (!mTrackShown || !CanFocusRuler()) return;
    Rect frame;
    if (!mRulerPane->CalcLocalFrameRect(frame)) return;
    StColorPenState saved;
    PenNormal();
    PenMode(patXor);
    if (IsVertical())
        DrawLine({mTrackPosition, SInt16(frame.left + 1)},
                 {mTrackPosition, SInt16(frame.right - 2)}, kDash);
    else
        DrawLine({SInt16(frame.top + 1), mTrackPosition},
                 {SInt16(frame.bottom - 2), mTrackPosition}, kDash);
}

void SRulerAttachment::SetTrackPosition(SInt16 position) {
    // Without this return an unchanged position would be erased and drawn again for nothing.
    if (position == mTrackPosition) return;
    // Erases at the old position, which must happen before the member changes. While the mark is
    // hidden both drawings do nothing and the position is just stored.
    DrawTrackPosition();
    mTrackPosition = position;
    DrawTrackPosition();
}

void SRulerAttachment::SetTrackPosition(Point global) {
    if (mRulerPane == nullptr) return;
    SetTrackPosition(AlongAxis(GlobalToRulerLocal(global)));
}
