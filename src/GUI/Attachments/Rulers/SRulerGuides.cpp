// The ruler's guides and origin: drawn across the ruler and the canvas, dragged out, moved and
// dragged away, and the origin moved.

#include "GUI/Attachments/Rulers/SRulerAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <cstdlib>

namespace {

// A guide is hit within this many pixels.
constexpr SInt32 kGuideSlop = 3;

} // namespace

// Lines are drawn in XOR mode, so a second call with the same arguments takes the line off again.
// Callers must keep calls in pairs or remember that a line is showing, as TrackRule does with
// ioVisible.
void SRulerAttachment::DrawRule(SInt16 coordinate, const Mapping& mapping, bool inRuler,
                                bool onCanvas) {
    if (mRulerPane == nullptr) return;
    const SInt16 x = CoordinateToFrame(coordinate, mapping);
    const bool vertical = IsVertical();
    if (inRuler && CanFocusRuler()) {
        Rect frame;
        mRulerPane->CalcLocalFrameRect(frame);
        StColorPenState saved;
        PenNormal();
        PenMode(patXor);
        if (vertical)
            DrawLine({x, SInt16(frame.left + 1)}, {x, SInt16(frame.right - 1)}, kDash);
        else
            DrawLine({SInt16(frame.top + 1), x}, {SInt16(frame.bottom - 1), x}, kDash);
    }
    if (onCanvas && mCanvas != nullptr && mCanvas->FocusDraw()) {
        // A Point is built as {v, h}, so a vertical ruler's position goes into v and gives a line
        // across the canvas. The position goes through port coordinates because the ruler and the
        // canvas each have their own local ones.
        Point at = vertical ? Point{x, 0} : Point{0, x};
        mRulerPane->LocalToPortPoint(at);
        mCanvas->PortToLocalPoint(at);
        Rect frame;
        mCanvas->CalcLocalFrameRect(frame);
        if (mCanvasDrawingRgn != nullptr) {
            // The update's region, from port to the canvas's local coordinates, within the clip.
            MNewRegion clip(NewRgn());
            MNewRegion drawing(NewRgn());
            // Port point (0, 0) in local coordinates is the distance between the two systems: if
            // it becomes (-20, -30), the region moves by -20 and -30.
            Point origin = {0, 0};
            mCanvas->PortToLocalPoint(origin);
            GetClip(clip);
            // The offset is made on a copy, so mCanvasDrawingRgn stays in port coordinates for the
            // next guide.
            CopyRgn(mCanvasDrawingRgn, drawing);
            OffsetRgn(drawing, origin.h, origin.v);
            SectRgn(clip, drawing, clip);
            SetClip(clip);
        }
        StColorPenState saved;
        PenNormal();
        PenMode(patXor);
        if (vertical)
            DrawLine({at.v, SInt16(frame.left + 1)}, {at.v, SInt16(frame.right - 1)}, kDash);
        else
            DrawLine({SInt16(frame.top + 1), at.h}, {SInt16(frame.bottom - 1), at.h}, kDash);
    }
}

void SRulerAttachment::DrawAllRules(bool inRuler, bool onCanvas) {
    Mapping mapping;
    if (!CalcMap(mapping)) return;
    for (const SInt16 guide : mGuides)
        DrawRule(guide, mapping, inRuler, onCanvas);
}

// On entry ioVisible must be true exactly when a line is drawn at ioCoordinate, as that line is
// removed first. Moving from 100 to 120 draws at 100 (gone), then at 120 (shown). Off the canvas
// the line is hidden and the coordinate becomes 0.
void SRulerAttachment::TrackRule(SInt16& ioCoordinate, bool& ioVisible, Point global) {
    Mapping mapping;
    if (mCanvas == nullptr || mRulerPane == nullptr || !CalcMap(mapping)) return;
    Point port = global;
    mCanvas->GlobalToPortPoint(port);
    const bool visible = mCanvas->PointIsInFrame(port.h, port.v);
    const SInt16 coordinate =
        visible ? FrameToCoordinate(AlongAxis(GlobalToRulerLocal(global)), mapping) : 0;
    if (ioVisible) DrawRule(ioCoordinate, mapping, true, true);
    ioVisible = visible;
    ioCoordinate = coordinate;
    if (ioVisible) DrawRule(ioCoordinate, mapping, true, true);
}

void SRulerAttachment::DragRule(SInt16& ioCoordinate, bool& ioVisible, Point global) {
    if (mCanvas == nullptr || !mCanvas->FocusDraw()) return;
    // Starting from the click point means a press without movement tracks nothing: an existing
    // guide keeps its place and a new one is not made.
    Point last = global;
    while (StillDown()) {
        // TrackRule can leave the focus on another pane, and GetMouse answers in the current
        // port's local coordinates, so the canvas is focused before each reading.
        if (!mCanvas->FocusDraw()) break;
        Point mouse;
        GetMouse(&mouse);
        mCanvas->LocalToPortPoint(mouse);
        mCanvas->PortToGlobalPoint(mouse);
        if (mouse.h == last.h && mouse.v == last.v) continue;
        last = mouse;
        TrackRule(ioCoordinate, ioVisible, mouse);
    }
}

void SRulerAttachment::DragNewRule(Point global) {
    SInt16 coordinate = 0;
    bool visible = false;
    DragRule(coordinate, visible, global);
    // Only a release over the canvas keeps the guide. Its line is already on screen from the last
    // TrackRule, so nothing is drawn here.
    if (visible) mGuides.push_back(coordinate);
}

int SRulerAttachment::FindGuide(Point global) const {
    Mapping mapping;
    if (mRulerPane == nullptr || !mRulerPane->IsVisible() || !CalcMap(mapping)) return -1;
    const SInt32 at = AlongAxis(GlobalToRulerLocal(global));
    // Both positions are ruler pixels, so the reach is the same at any scale: a guide drawn at 120
    // is hit from 117 to 123. Where guides lie close together, the first in the list wins.
    for (size_t i = 0; i < mGuides.size(); ++i)
        if (std::abs(SInt32(CoordinateToFrame(mGuides[i], mapping)) - at) <= kGuideSlop)
            return int(i);
    return -1;
}

bool SRulerAttachment::DragExistingRule(Point global) {
    const int index = FindGuide(global);
    if (index < 0) return false;
    SInt16 coordinate = mGuides[size_t(index)];
    // The guide is already on screen, so the first TrackRule takes the old line away before
    // drawing the new one.
    bool visible = true;
    DragRule(coordinate, visible, global);
    if (visible)
        mGuides[size_t(index)] = coordinate;
    else
        mGuides.erase(mGuides.begin() + index);
    // True even when the guide did not move or was removed, so that the click goes no further.
    return true;
}

bool SRulerAttachment::AdjustCursorRules(Point global) {
    if (FindGuide(global) < 0) return false;
    const SRulerAttachment* shown = mClickRuler != nullptr ? mClickRuler : this;
    if (shown->mHasCursor) SetCursor(&shown->mCursor);
    return true;
}

// The line left at the coordinate by a drag goes (XOR), and the ruler is drawn again from its
// new zero.
void SRulerAttachment::SetOrigin(SInt16 coordinate, const Mapping& mapping) {
    DrawRule(coordinate, mapping, true, true);
    // The origin is kept as a distance from the panel's corner: with the corner at -10, a drop at
    // 62 stores 72, and a drop on the corner stores 0.
    const SInt16 offset = SInt16(coordinate - PanelCorner(mapping));
    if (offset == mOriginOffset) return;
    mOriginOffset = offset;
    if (mRulerPane != nullptr) mRulerPane->Refresh();
}
