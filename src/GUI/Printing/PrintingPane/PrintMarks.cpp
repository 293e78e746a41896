/*
 * Draws corner lines and a circle straight onto the current port, keeping nothing between calls.
 */
#include "GUI/Printing/PrintingPane/PrintMarks.h"

#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"

namespace PrintMarks {

void HashMarks(const STypeRect& rect) {
    StColorPenState pen;
    StColorPenState::Normalize();
    const SInt16 l = SInt16(rect.left), t = SInt16(rect.top), r = SInt16(rect.right),
                 b = SInt16(rect.bottom);
    // Each entry is a start point and a relative line. For a left of 100 and a top of 50 the first
    // mark runs from (99, 50) to (89, 50).
    const struct {
        SInt16 h, v, dh, dv;
    } marks[] = {
        {SInt16(l - 1), t, -10, 0}, {l, SInt16(t - 1), 0, -10}, {SInt16(r + 1), t, 10, 0},
        {r, SInt16(t - 1), 0, -10}, {SInt16(l - 1), b, -10, 0}, {l, SInt16(b + 1), 0, 10},
        {SInt16(r + 1), b, 10, 0},  {r, SInt16(b + 1), 0, 10},
    };
    for (const auto& m : marks) {
        MoveTo(m.h, m.v);
        Line(m.dh, m.dv);
    }
}

void Circle(const Rect& rect) {
    StColorPenState pen;
    StColorPenState::Normalize();
    const SInt16 v = SInt16(rect.top + (rect.bottom - rect.top) / 2);
    const SInt16 h = SInt16(rect.left + (rect.right - rect.left) / 2);
    // A Rect lists top, left, bottom, right, so the vertical centre comes first.
    const Rect circle = {SInt16(v - 10), SInt16(h - 10), SInt16(v + 10), SInt16(h + 10)};
    FrameOval(&circle);
    MoveTo(0, 0);
}

} // namespace PrintMarks
