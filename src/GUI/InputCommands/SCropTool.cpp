#include "GUI/InputCommands/SCropTool.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/SCropAction.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "GUI/Sites/SVexGraphic.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/d_placement.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/v_placement.h"
#include "Toolbox/MCursor.h"
#include "Toolbox/MRect.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LPane.h"

#include <memory>

namespace {

// The lines of the error log.
constexpr int kNoOverlay = 120;
constexpr int kCropFailed = 129;

bool TrackWithEventManager(Point& mouse) {
    if (!StillDown()) return false;
    GetMouse(&mouse);
    return true;
}

SCropTool::MouseTracker sTracker = &TrackWithEventManager;

// The overlay's context for one drag, prepared by the pane and turned about the limit for a
// turned site: the turn is put back and the overlay closed when the drag ends, however it ends,
// so that the window's later highlights find the overlay free.
class StCropOverlay {
public:
    explicit StCropOverlay(SQuilloryPane& pane)
        : mPane(pane), mContext(pane.InitOverlayForDrawing()) {}
    ~StCropOverlay() {
        if (mContext == nullptr) return;
        if (mTurned) CGContextRestoreGState(mContext);
        mPane.CloseOverlayForDrawing(mContext);
    }
    StCropOverlay(const StCropOverlay&) = delete;
    StCropOverlay& operator=(const StCropOverlay&) = delete;

    CGContextRef Get() const { return mContext; }
    // Turns what is drawn from now on by the angle (radians) about the overlay rectangle.
    void Turn(CGRect about, float angle) {
        CGContextSaveGState(mContext);
        mTurned = true;
        SVexGraphic::RotateContext(mContext, about, angle);
    }

private:
    SQuilloryPane& mPane;
    CGContextRef mContext;
    bool mTurned = false;
};

// The selected site's placement as the current panel shows it; false without a selected site
// or a current panel.
bool MappedSelection(SQuilloryPane& pane, HORef<SSite>& site, Placement& mapped) {
    HORef<SQuilloryModel> model = pane.Model();
    if (model == nullptr) return false;
    site = model->SelectedSite();
    HORef<SPanel> panel = model->Panel();
    if (site == nullptr || panel == nullptr) return false;
    mapped = site->GetPlacement();
    Rect map;
    Rotangle rotangle;
    panel->GetRotangleMap(map, rotangle);
    SVexStruct::RotangleMapPlacement(mapped, map, rotangle);
    return true;
}

Point Through(const CGAffineTransform& transform, Point local) {
    const CGPoint p = CGPointApplyAffineTransform(CGPointMake(local.h, local.v), transform);
    return {SInt16(p.y), SInt16(p.x)};
}

} // namespace

void SCropTool::SetMouseTracker(MouseTracker tracker) {
    sTracker = tracker != nullptr ? tracker : &TrackWithEventManager;
}

bool SCropTool::IsPointInSitePlacement(const Point& local) {
    HORef<SSite> site = nullptr;
    Placement mapped;
    if (!MappedSelection(*mPane, site, mapped)) return false;
    UInt8 inside = 0;
    VextypePointInPlacement(&inside, &mapped, local.h, local.v);
    return inside != 0;
}

bool SCropTool::DoAdjustCursor(const EventRecord& event) {
    Point local = event.where;
    mPane->GlobalToPortPoint(local);
    mPane->PortToLocalPoint(local);
    if (!IsPointInSitePlacement(local)) return true;
    MCursor(curs_CropTool).Use();
    return false;
}

bool SCropTool::DoClick(SMouseDownEvent& event) {
    try {
        Crop(event);
    } catch (...) {
        CReportError::ReportError(kLogSource, kCropFailed);
    }
    return false;
}

void SCropTool::Crop(const SMouseDownEvent& event) {
    HORef<SSite> site = nullptr;
    Placement mapped;
    if (!MappedSelection(*mPane, site, mapped)) return;
    // The limit is the site's frame upright: the crop is taken in it.
    MRect limit;
    if (site->GetPlacement().baselineAngle != 0)
        BoundRightedPlacement(&limit, mapped);
    else
        BoundPlacement(&limit, mapped);
    if (!IsPointInSitePlacement(event.whereLocal)) return;
    if (LPane::GetClickCount() > 1) {
        SMouseToolCommandAttachment::ProcessTargetCommand(cmd_RemoveCrops);
        return;
    }

    MRect crop;
    {
        mPane->FocusDraw();
        StCropOverlay overlay(*mPane);
        if (overlay.Get() == nullptr) {
            CReportError::ReportError(kLogSource, kNoOverlay);
            return;
        }
        // The mouse goes through the site's turn back into its upright frame.
        CGAffineTransform upright = CGAffineTransformIdentity;
        if (const UInt16 angle = site->GetBaselineAngle(); angle != 0) {
            const float radians = GetAngleInRadians(angle);
            overlay.Turn(mPane->GetCGRectForOverlay(limit), radians);
            upright = SVexGraphic::GetRotationTransform(
                CGRectMake(limit.left, limit.top, limit.Width(), limit.Height()), radians);
        }
        const Point start = Through(upright, event.whereLocal);
        crop = MRect(start, start);
        mPane->FrameCropRectInOverlay(overlay.Get(), limit, crop);
        Point mouse;
        while (sTracker(mouse)) {
            const MRect spanned = MRect(start, Through(upright, mouse)) * limit;
            if (spanned == crop) continue;
            crop = spanned;
            // Each frame clears what it covers first, so the last one drawn is all there is.
            mPane->FocusDraw();
            mPane->FrameCropRectInOverlay(overlay.Get(), limit, crop);
        }
    }
    // The dimmed frame goes with the drag; the selection's highlights come back.
    mPane->HiliteGrabs();

    if (!crop) return;
    // As fractions of the upright frame the dimming was shown in, which is the frame a turned
    // site's image is cut from (its cached bounds are a pixel wider on each side, and turned).
    Unrectangle cut;
    SVexStruct::MakeCropRect(cut, limit, crop);
    auto action = std::make_unique<SCropAction>(mStringList, mPane, cut);
    if (!action->EditSitesAndUpdate()) return;
    mPane->PostAction(action.release());
    SMouseToolCommandAttachment::ReturnToPointerTool();
}
