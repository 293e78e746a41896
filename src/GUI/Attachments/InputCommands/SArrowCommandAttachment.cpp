/*
 * Turns an arrow key press into a new placement of the selected site. ExecuteSelf picks out the
 * arrows, Nudge runs the whole press, and Prepare settles once what the key does and which canvas
 * points it starts from. Each pass of the loop measures a longer distance from that same start, so
 * rounding does not pile up, and the undoable action is made once after the loop. Prepare must set
 * mMoveBounds before ArrowMove computes a move.
 */
#include "GUI/Attachments/InputCommands/SArrowCommandAttachment.h"

#include "GUI/Document/Actions/SMoveSitesAction.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/CheckVexResult.h"

#include "Drawlib/v_grab.h"
#include "Drawlib/v_placement_edit.h"

#include "Platform/Events/Events.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr SInt16 kPlainStep = 5;
constexpr SInt16 kOptionStep = 1;
// The layout distance of one grid step, and the sleep between looks for the next key event.
constexpr SInt16 kGridStep = 32;
constexpr UInt32 kRepeatSleep = 6;
// Radians per degree, and layout angle units per radian.
constexpr double kRadiansPerDegree = 0.017453277777777776;
// At this rate a quarter turn is about 16383 units.
constexpr double kAngleUnitsPerRadian = 10430;
// The placement flags of arcs, whose turn handle stands a quarter turn off the baseline.
constexpr UInt8 kClockwiseFlag = 0x02;
constexpr UInt8 kWiddershinsFlag = 0x04;

bool IsArrow(SInt16 key) {
    return key >= SArrowCommandAttachment::kLeftArrow && key <= SArrowCommandAttachment::kDownArrow;
}

bool Horizontal(SInt16 key) {
    return key == SArrowCommandAttachment::kLeftArrow ||
           key == SArrowCommandAttachment::kRightArrow;
}

// The value is bounded before the cast, since converting a double outside the 16-bit range is
// undefined; 40000 becomes 32767.
SInt16 Clamp16(double value) {
    return SInt16(std::clamp(value, -32768.0, 32767.0));
}

// A step along one axis that leads from the first point past the second. From 100 to 60 a distance
// of 5 gives -5, so 60 becomes 55; a negative distance leads back toward the first point. Equal
// coordinates count as lying on the positive side.
SInt16 Away(SInt16 from, SInt16 to, SInt16 distance) {
    return SInt16(to >= from ? distance : -distance);
}

bool SamePlacement(const Placement& a, const Placement& b) {
    return a.length == b.length && a.breadth == b.breadth && a.pivot.x == b.pivot.x &&
           a.pivot.y == b.pivot.y && a.baselineAngle == b.baselineAngle && a.skew == b.skew &&
           a.stretch == b.stretch && a.placementType == b.placementType &&
           a.lengthFraction == b.lengthFraction;
}

// The layout point on the canvas.
APoint ToCanvas(APoint point, const Rect& map, const Rotangle& rotangle) {
    VextypeMapPoint(&point, &map, &rotangle.rect);
    return point;
}

// The union of the bounds of the current and group-selected sites, inset by 2.
Rect MovedBounds(const SPanel& panel) {
    Rect bounds{};
    bool first = true;
    for (const HORef<SSite>& site : panel.GetSiteList()) {
        if (!site->CurrentOrGroupSelected()) continue;
        // The first site's bounds are taken as they are, so the result does not depend on how
        // UnionRect treats the zero rectangle.
        if (first)
            bounds = site->Bounds();
        else
            UnionRect(&bounds, &site->Bounds(), &bounds);
        first = false;
    }
    InsetRect(&bounds, 2, 2);
    return bounds;
}

} // namespace

SArrowCommandAttachment::SArrowCommandAttachment(SQuilloryPane* pane)
    : LAttachment(msg_KeyPress, true), mPane(pane) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

void SArrowCommandAttachment::ExecuteSelf(MessageT, void* ioParam) {
    SetExecuteHost(true);
    if (ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    if (!IsArrow(SInt16(event.message & charCodeMask))) return;
    // Set before the nudge, so the host stays out of an arrow press even when Nudge returns early,
    // as with a read-only model.
    SetExecuteHost(false);
    Nudge(event);
}

// Left and up measure to 0, right and down to the image's far edge. Sites from 100 to 150, inset
// to 102 and 148, in an image 400 wide can go 148 to the left or 298 to the right; either way 2
// pixels of their bounds stay inside.
SInt32 SArrowCommandAttachment::MoveLimit(SInt16 key, const Rect& bounds, SInt32 imageWidth,
                                          SInt32 imageHeight) {
    SInt32 room = 0;
    switch (key) {
    case kLeftArrow:
        room = bounds.right;
        break;
    case kRightArrow:
        room = imageWidth - bounds.left;
        break;
    case kUpArrow:
        room = bounds.bottom;
        break;
    case kDownArrow:
        room = imageHeight - bounds.top;
        break;
    default:
        break;
    }
    // Sites already beyond the edge would give negative room, which becomes 0. The clamp needs an
    // image size that is not negative.
    return std::clamp<SInt32>(room, 0, Horizontal(key) ? imageWidth : imageHeight);
}

APoint SArrowCommandAttachment::ArrowMove(const APoint* points, AdjustCode code, SInt16 key,
                                          SInt16 distance, double radius,
                                          const Placement& placement) const {
    const APoint pivot = points[kPivotPoint];
    APoint grab = points[kGrabPoint];
    switch (code) {
    case kMove: {
        SDimension32 image{};
        mPane->GetImageSize(image);
        const SInt32 limit = MoveLimit(key, mMoveBounds, image.width, image.height);
        // The distance is cut to the room left: 300 with a room of 148 shifts the grab by 148.
        const SInt32 shift = std::min<SInt32>(distance, limit);
        const SInt32 sign = (key == kLeftArrow || key == kUpArrow) ? -1 : 1;
        if (Horizontal(key))
            grab.x = Clamp16(grab.x + sign * shift);
        else
            grab.y = Clamp16(grab.y + sign * shift);
        return grab;
    }
    case kResize: {
        // Both axes change by the same amount. With the pivot at (100, 100) and the grab at (140,
        // 80), up by 5 gives (145, 75) and down by 5 gives (135, 85).
        const SInt16 d = SInt16(key == kDownArrow ? -distance : distance);
        grab.x = Clamp16(grab.x + Away(pivot.x, grab.x, d));
        grab.y = Clamp16(grab.y + Away(pivot.y, grab.y, d));
        return grab;
    }
    case kRotate: {
        // Here the distance counts degrees. With the pivot at (200, 200), radius 100, baseline
        // angle 0 and neither arc flag, right by 5 puts the grab at (300, 209).
        double degrees = key == kLeftArrow ? -distance : distance;
        if ((placement.placementType & kClockwiseFlag) != 0) degrees -= 90;
        if ((placement.placementType & kWiddershinsFlag) != 0) degrees += 90;
        const double angle =
            degrees * kRadiansPerDegree + placement.baselineAngle / kAngleUnitsPerRadian;
        // Adding a half and taking the floor rounds to the nearest pixel for negative coordinates
        // too, where the cast alone would cut toward zero.
        return {Clamp16(std::floor(pivot.x + std::cos(angle) * radius + 0.5)),
                Clamp16(std::floor(pivot.y + std::sin(angle) * radius + 0.5))};
    }
    }
    return grab;
}

bool SArrowCommandAttachment::KeyRepeats(const EventRecord& event) {
    const SInt16 key = SInt16(event.message & charCodeMask);
    // The character says which arrow it is, but the keyboard map is looked up by the key's code,
    // which lies one byte higher in the message.
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    for (;;) {
        EventRecord next{};
        // Each wait lasts at most 6 ticks, about a tenth of a second, before the keyboard itself
        // is looked at.
        if (WaitNextEvent(keyUpMask | autoKeyMask, &next, kRepeatSleep, nullptr))
            return next.what == autoKey && SInt16(next.message & charCodeMask) == key;
        // A release that never reached the queue (the window lost the keyboard meanwhile)
        // must not keep the loop waiting.
        KeyMap keys;
        GetKeys(keys);
        if (!KeyIsDown(keys, keyCode)) return false;
    }
}

// What the key does and from where, measured on the canvas from the starting placement.
SArrowCommandAttachment::Nudging SArrowCommandAttachment::Prepare(const EventRecord& event,
                                                                  const SPanel& panel,
                                                                  const Placement& start) {
    const SInt16 key = SInt16(event.message & charCodeMask);
    Nudging n;
    n.key = key;
    if ((event.modifiers & controlKey) != 0) {
        const bool turn = Horizontal(key);
        n.code = turn ? kRotate : kResize;
        n.grab = turn ? kGrabRotate : kGrabBottomRight;
        n.constrain = !turn;
        n.fromCentre = !turn && SQuilloryPane::sResizeCenter == 0;
    }

    UInt16 count = 0;
    APoint grabs[kGrabHandleCount];
    CheckVexResult(VextypeGetGrabs(&count, grabs, &start, &mPane->TheGrabMetrics()));
    Rect map;
    Rotangle rotangle;
    panel.GetRotangleMap(map, rotangle);
    const APoint pivot = grabs[kGrabPivot];
    n.points[kPivotPoint] = ToCanvas(pivot, map, rotangle);
    n.points[kGrabPoint] = ToCanvas(grabs[n.grab], map, rotangle);
    // A point one grid step from the pivot goes through the same mapping, so the step comes out in
    // canvas pixels at the present scale.
    n.points[kGridPoint] =
        ToCanvas({SInt16(pivot.x + kGridStep), SInt16(pivot.y + kGridStep)}, map, rotangle);
    // Must come before the move limit below, and is measured once because every distance counts
    // from the starting placement.
    mMoveBounds = MovedBounds(panel);
    n.radius = std::hypot(double(n.points[kGrabPoint].x) - n.points[kPivotPoint].x,
                          double(n.points[kGrabPoint].y) - n.points[kPivotPoint].y);

    n.step = (event.modifiers & optionKey) != 0 ? kOptionStep : kPlainStep;
    // A turn keeps its step of 5 or 1, since that counts degrees and the grid is a distance.
    if (SQuilloryPane::sSnapToGrid != 0 && n.code != kRotate) {
        const APoint& grid = n.points[kGridPoint];
        const APoint& from = n.points[kPivotPoint];
        const int across = Horizontal(key) ? grid.x - from.x : grid.y - from.y;
        // At least 1, because a step of 0 would keep the distance at 0 however often Nudge repeats
        // it.
        n.step = SInt16(std::clamp(std::abs(across), 1, 32767));
    }
    SDimension32 image{};
    mPane->GetImageSize(image);
    n.moveLimit = MoveLimit(key, mMoveBounds, image.width, image.height);
    return n;
}

void SArrowCommandAttachment::Nudge(const EventRecord& event) {
    SQuilloryPane& pane = *mPane;
    const HORef<SQuilloryModel> model = pane.Model();
    if (!pane.IsActive() || model == nullptr || model->GetReadOnly()) return;
    const HORef<SSite> selected = model->SelectedSite();
    const HORef<SPanel> panel = model->Panel();
    if (selected == nullptr || panel == nullptr) return;

    const Placement start = selected->GetPlacement();
    const Nudging n = Prepare(event, *panel, start);
    // The keys hand the grab's own point: no offset of an earlier mouse hit may shift it.
    pane.TheGrabMetrics().grabDX = 0;
    pane.TheGrabMetrics().grabDY = 0;

    Placement current = start;
    for (SInt32 repeat = 1;; repeat = std::min<SInt32>(repeat + 1, 32767)) {
        // With a step of 5 the passes give 5, 10, 15 and so on. Both factors are at most 32767, so
        // their product fits in 32 bits before it is cut.
        const SInt16 distance = SInt16(std::min<SInt32>(SInt32(n.step) * repeat, 32767));
        const APoint point = ArrowMove(n.points, n.code, n.key, distance, n.radius, start);
        // Each pass begins again from the start; otherwise the longer distance would be added to
        // the previous result.
        current = start;
        // The grab staying where it is changes nothing, whatever the mapping's rounding.
        if (point.x != n.points[kGrabPoint].x || point.y != n.points[kGrabPoint].y)
            pane.MoveGrabSize(current, n.grab, start, point, n.constrain, n.fromCentre);
        const bool held =
            n.code == kMove && current.pivot.x == start.pivot.x && current.pivot.y == start.pivot.y;
        // Tries the next distance without waiting for a key event. With a step of 5 and a room of
        // 12, a move that stays held tries 5, 10 and 15, and only then shows its result and waits.
        if (held && distance < n.moveLimit) continue;
        pane.ModifyPlacements(start, current);
        pane.HilitePlacement(current, !selected->Current());
        if (!KeyRepeats(event)) break;
    }

    if (SamePlacement(current, start)) {
        pane.HiliteGrabs();
        return;
    }
    std::unique_ptr<SMoveSitesAction> action(new SMoveSitesAction(&pane, n.grab, start, current));
    // The action is handed over only when its edit succeeds; otherwise the unique pointer deletes
    // it here.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
    pane.HiliteGrabs();
}
