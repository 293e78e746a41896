// The canvas pane's highlights: the outline and grab handles of the selected sites drawn into
// the document window's transparent overlay, moving and resizing placements by a handle, and
// the overlay drawing the mouse tools use (crop frames).

#include "GUI/Document/SQuilloryPane.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/StPortCGContext.h"
#include "GUI/Sites/CheckVexResult.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_grab.h"
#include "Drawlib/v_placement_edit.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Windows/Windows.h"

#include <cstdlib>

namespace {

constexpr int kNoOverlayToClear = 1890;
constexpr int kNoOverlayToDraw = 1954;
constexpr int kOverlayNotBegun = 2002;
constexpr int kOverlayNotEnded = 2033;
constexpr int kNoCropContext = 2059;
constexpr int kCropFrameFailed = 2102;

// The handles each selection shows: all eleven; no slant handle with a picture selected; the
// corners, the pivot and the rotation handle with a group selected.
constexpr UInt16 kAllHandles = 0x7FF;
// Read as bits, 0x3FF clears bit 10 of the full set, and 0x30F keeps bits 0 to 3, 8 and 9.
constexpr UInt16 kPictureHandles = 0x3FF;
constexpr UInt16 kGroupHandles = 0x30F;
// These two flags belong to different sets: this one is tested with HasEditInputState, the group
// flag with HasEditSelectedStatus. They cannot be combined in one test.
constexpr UInt16 kPictureSelected = 0x20;
constexpr UInt16 kGroupSelected = 0x0800;
// The overlay's grey of outlines and handles, and the palette colour the library draws them in.
constexpr CGFloat kHiliteGrey = 0.1;
constexpr UInt32 kHiliteColour = 17;
// What a highlight leaves free at the window's right and bottom: its scroll bars.
constexpr SInt16 kScrollBarRoom = 15;
constexpr SInt16 kSnapGrid = 32;
constexpr UInt16 kSmallestSide = 4;

// Saves the graphics state before changing it, so whoever calls this owes one
// CGContextRestoreGState. The clip can only be narrowed within a state, so the restore is also
// what lifts it.
void SetUpOverlayContext(CGContextRef context, CGRect clip) {
    CGContextSaveGState(context);
    CGContextSetShouldAntialias(context, false);
    CGContextSetRGBStrokeColor(context, kHiliteGrey, kHiliteGrey, kHiliteGrey, 1);
    CGContextSetLineWidth(context, 1);
    CGContextClipToRect(context, clip);
}

} // namespace

// An arc's band grows in thickness only; a frame grows on every side.
void SQuilloryPane::AdjustPlacementForGrab(Placement& placement) {
    if ((placement.placementType & (ClockwiseArc | WiddershinsArc)) != 0) {
        placement.breadth = UInt16(placement.breadth + 5);
    } else {
        // A frame of 200 by 100 becomes 204 by 104, whereas an arc band of the same figures
        // becomes 200 by 105. The placement is changed in place, so callers pass a copy to keep
        // the stored one from growing.
        placement.length = UInt16(placement.length + 4);
        placement.breadth = UInt16(placement.breadth + 4);
    }
}

UInt16 SQuilloryPane::HandleMaskForSelection() const {
    UInt16 mask = kAllHandles;
    if (mModel == nullptr) return mask;
    if (mModel->HasEditInputState(kPictureSelected)) mask = kPictureHandles;
    // Tested last so that the group's smaller set wins when both a picture and a group are
    // flagged.
    if (mModel->HasEditSelectedStatus(kGroupSelected)) mask = kGroupHandles;
    return mask;
}

// The overlay's clip: the document window's bounds moved to (0, 0), in the overlay's Quartz
// space, less the scroll bars' room when asked.
static CGRect OverlayClip(WindowRef window, const Rect& overlayBounds, SInt16 room) {
    Rect content = {0, 0, 0, 0};
    if (window != nullptr) GetWindowContentBounds(window, &content);
    // A content area of 800 by 600 with 15 pixels of room gives a clip 785 wide and 585 high,
    // measured from the window's top left before the conversion to Quartz.
    MRect moved(0, 0, SInt16(content.bottom - content.top - room),
                SInt16(content.right - content.left - room));
    CGRect clip;
    SQuilloryDoc::MRectToCGRect(moved, clip, overlayBounds);
    return clip;
}

// Draws one placement's outline, and its handles if it is current, into the overlay. Nothing is
// erased first, so callers clear the overlay when older highlights have to go.
void SQuilloryPane::DrawPlacementHilite(const Placement& placement, bool notCurrent) {
    const UInt16 mask = HandleMaskForSelection();
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return;
    Placement mapped = placement;
    // Mapping comes before the adjustment, so the extra margin is added in view units and stays
    // the same at every zoom. Both work on the copy.
    SVexStruct::RotangleMapPlacement(mapped, map, rotangle);
    // A mask of 0 leaves a selected site that is not current without handles.
    mGrabMetrics.showMask = notCurrent ? 0 : mask;
    AdjustPlacementForGrab(mapped);
    // Puts the selection's mask back on every way out, including the early returns below.
    // Otherwise a site drawn without handles would leave mGrabMetrics at 0 for the mouse handling
    // that shares it.
    struct RestoreMask {
        GrabMetrics& metrics;
        UInt16 mask;
        ~RestoreMask() { metrics.showMask = mask; }
    } restore{mGrabMetrics, mask};
    CGrafPtr overlay = mDoc != nullptr ? mDoc->GetOverlayPort() : nullptr;
    // A non-null overlay also proves mDoc non-null, which the next line depends on.
    if (!FocusDraw() || overlay == nullptr) return;
    const Rect bounds = mDoc->GetOverlayBounds();
    StPortCGContext context(overlay);
    if (context.Get() == nullptr) return;
    SetUpOverlayContext(context.Get(), OverlayClip(GetMacWindow(), bounds, kScrollBarRoom));
    CheckVexResult(
        VextypeCGDrawGrabs(nullptr, &mapped, &mGrabMetrics, kHiliteColour, context.Get(), bounds));
    // Matches the save in SetUpOverlayContext and must come while the context is still held by the
    // StPortCGContext above.
    CGContextRestoreGState(context.Get());
    CGContextSynchronize(context.Get());
}

// Hands the drawing to a HiliteTask and runs it at once. The unnamed last argument has no effect.
void SQuilloryPane::HilitePlacement(const Placement& placement, bool notCurrent, bool) {
    HORef<SDrawingTask> task = new HiliteTask(this, placement, notCurrent);
    task->Run();
}

void SQuilloryPane::HiliteGrabs(bool) {
    if (mModel == nullptr) return;
    // The edit state is brought up to date first because the handle mask for each highlight is
    // read from the model.
    mModel->UpdateEditState();
    HORef<SPanel> panel = mModel->Panel();
    if (panel == nullptr) return;
    // Clearing wipes the whole overlay, so every selected site is drawn again, not just the one
    // that changed.
    ClearOverlay();
    for (const HORef<SSite>& site : panel->GetSiteList())
        if (site->Selected()) HilitePlacement(site->GetSite().placement, !site->Current());
    // ClearOverlay has drawn the circles already; drawing them again puts them above the new
    // highlights.
    if (mDoc != nullptr && mDoc->HasCDGuide()) mDoc->DrawCDCircles();
}

void SQuilloryPane::ClearOverlay() {
    CGrafPtr overlay = mDoc != nullptr ? mDoc->GetOverlayPort() : nullptr;
    if (overlay == nullptr) {
        CReportError::ReportError(kLogSource, kNoOverlayToClear);
        return;
    }
    {
        StPortCGContext context(overlay);
        if (context.Get() == nullptr) return;
        // Lines up the context's origin with the port, so that the rectangle from (0, 0) with the
        // port's size covers the entire overlay.
        SyncCGContextOriginWithPort(context.Get(), overlay);
        Rect bounds;
        GetPortBounds(overlay, &bounds);
        CGContextClearRect(context.Get(), CGRectMake(0, 0, bounds.right - bounds.left,
                                                     bounds.bottom - bounds.top));
    }
    // The circles share the overlay and were erased with the rest. They are drawn after the inner
    // block has released its context.
    if (mDoc->HasCDGuide()) mDoc->DrawCDCircles();
}

// Opens the overlay for a mouse tool. A non-null result has a saved graphics state and an open
// QuickDraw context, and must go to CloseOverlayForDrawing exactly once; after null there is
// nothing to close.
CGContextRef SQuilloryPane::InitOverlayForDrawing() {
    CGrafPtr overlay = mDoc != nullptr ? mDoc->GetOverlayPort() : nullptr;
    if (overlay == nullptr) {
        CReportError::ReportError(kLogSource, kNoOverlayToDraw);
        return nullptr;
    }
    CGContextRef context = nullptr;
    if (QDBeginCGContext(overlay, &context) != noErr || context == nullptr) {
        CReportError::ReportError(kLogSource, kOverlayNotBegun);
        return nullptr;
    }
    // No room is taken off for the scroll bars here, unlike in DrawPlacementHilite.
    SetUpOverlayContext(context, OverlayClip(GetMacWindow(), mDoc->GetOverlayBounds(), 0));
    return context;
}

void SQuilloryPane::CloseOverlayForDrawing(CGContextRef context) {
    if (context == nullptr) return;
    // Undoes the save made by SetUpOverlayContext before the context ends. The pointer was passed
    // by value, so the caller's copy is not reset and must not be used afterwards.
    CGContextRestoreGState(context);
    CGrafPtr overlay = mDoc != nullptr ? mDoc->GetOverlayPort() : nullptr;
    if (overlay == nullptr || QDEndCGContext(overlay, &context) != noErr)
        CReportError::ReportError(kLogSource, kOverlayNotEnded);
}

// Shades the band between outer and inner and leaves the inside transparent, with a dashed line
// around it. Expects a context from InitOverlayForDrawing, whose grey and line width the dashed
// line uses.
void SQuilloryPane::FrameCropRectInOverlay(CGContextRef context, MRect outer, MRect inner) {
    const CGRect outside = GetCGRectForOverlay(outer);
    const CGRect inside = GetCGRectForOverlay(inner);
    if (context == nullptr) {
        CReportError::ReportError(kLogSource, kNoCropContext);
        return;
    }
    try {
        CGContextSaveGState(context);
        // The fill is translucent, so without clearing first it would grow denser with each redraw
        // during a drag.
        CGContextClearRect(context, outside);
        CGContextSetRGBFillColor(context, 0.9, 0.9, 0.9, 0.7);
        CGContextAddRect(context, outside);
        CGContextAddRect(context, inside);
        // The even-odd rule does the cutting out: a point in the band lies in one rectangle and is
        // filled, a point within inner lies in two and is skipped.
        CGContextEOFillPath(context);
        const CGFloat dash[] = {4, 4};
        CGContextSetLineDash(context, 0, dash, 2);
        CGContextStrokeRect(context, inside);
        CGContextSynchronize(context);
        // Also drops the dash pattern and fill colour, so later drawing in the same context is not
        // affected.
        CGContextRestoreGState(context);
    } catch (...) {
        CGContextRestoreGState(context);
        CReportError::ReportError(kLogSource, kCropFrameFailed);
    }
}

CGRect SQuilloryPane::GetCGRectForOverlay(MRect rect) {
    Rect overlay = {0, 0, 0, 0};
    if (mDoc != nullptr) overlay = mDoc->GetOverlayBounds();
    Rect port = {0, 0, 0, 0};
    // The offset comes from whichever port is current at the call, so rect has to be in that
    // port's coordinates.
    if (CGrafPtr current = [] {
            GrafPtr p = nullptr;
            GetPort(&p);
            return p;
        }())
        GetPortBounds(current, &port);
    const CGFloat overlayHeight = CGFloat(overlay.bottom - overlay.top);
    const CGFloat x0 = CGFloat(rect.left - port.left);
    const CGFloat x1 = CGFloat(rect.right - port.left);
    // Quartz counts y upwards from the bottom. In an overlay 600 high with the port at (0, 0), a
    // top of 100 and a bottom of 250 become 500 and 350, giving a rectangle at y 350 with height
    // 150.
    const CGFloat y0 = overlayHeight - CGFloat(rect.top - port.top);
    const CGFloat y1 = overlayHeight - CGFloat(rect.bottom - port.top);
    return CGRectMake(x0, y0 < y1 ? y0 : y1, x1 - x0, std::abs(y1 - y0));
}

// Called with the mouse position where a drag begins. It stores the distance from the pivot in
// layout units, so the placement need not jump to the pointer: a mouse at x 1200 with the pivot at
// 1150 stores 50. MoveGrabSize passes it on in its copy of the metrics.
void SQuilloryPane::SetLocateGrabs(const Placement& placement, const APoint& mouse) {
    const APoint layout = LocalToLayout({mouse.y, mouse.x});
    UInt16 count = 0;
    APoint grabs[kGrabHandleCount];
    CheckVexResult(VextypeGetGrabs(&count, grabs, &placement, &mGrabMetrics));
    mGrabMetrics.grabDX = SInt16(layout.x - grabs[kGrabPivot].x);
    mGrabMetrics.grabDY = SInt16(layout.y - grabs[kGrabPivot].y);
}

void SQuilloryPane::MoveGrabSize(Placement& placement, SInt16 handle, const Placement& start,
                                 const APoint& mouse, bool constrain, bool fromCenter) {
    const APoint layout = LocalToLayout({mouse.y, mouse.x});
    GrabMetrics metrics = mGrabMetrics;
    metrics.snapRightAngles = 0;
    metrics.grid = sSnapToGrid ? kSnapGrid : 1;
    metrics.constrain = constrain ? 1 : 0;
    // The caller's flag reverses the standing setting: with sResizeCenter on, passing fromCenter
    // resizes from the opposite side instead. Equal values give 0, different ones 1.
    metrics.fromCentre = (fromCenter != (sResizeCenter != 0)) ? 1 : 0;
    // Relies on the four corner handles being numbered consecutively from top left to bottom
    // right. A group's corners always keep the constraint, whatever the caller passed.
    const bool corner = handle >= kGrabTopLeft && handle <= kGrabBottomRight;
    if (corner && mModel != nullptr && mModel->HasEditSelectedStatus(kGroupSelected))
        metrics.constrain = 1;
    // The handle edit is made on a copy, and the change from start to that copy is then applied to
    // placement, the same way ModifyPlacements carries a change over to other sites.
    Placement edited = placement;
    CheckVexResult(VextypeGrabEditPlacement(&edited, &metrics, handle, layout.x, layout.y));
    CheckVexResult(VextypeLikewiseEditPlacement(&placement, &start, &edited));
    // Only a side of exactly 0 is replaced, by 4; sides of 1 to 3 are kept.
    if (placement.length == 0) placement.length = kSmallestSide;
    if (placement.breadth == 0) placement.breadth = kSmallestSide;
    mGrabMetrics = metrics;
}

// Previews a change on all selected sites: the step from before to after is repeated on a copy of
// each placement and drawn as an outline without handles. The sites themselves are not altered,
// and clearing first removes the outlines of the previous step.
void SQuilloryPane::ModifyPlacements(const Placement& before, const Placement& after) {
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return;
    ClearOverlay();
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (!site->Selected()) continue;
        Placement copy = site->GetSite().placement;
        CheckVexResult(VextypeLikewiseEditPlacement(&copy, &before, &after));
        HilitePlacement(copy, true);
    }
}
