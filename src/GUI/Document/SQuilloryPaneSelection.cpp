// The canvas pane's selection: clearing and setting it, its bounds, the selection rectangle the
// mouse spans, the label a label project edits, and the reports of what is selected where.

#include "GUI/Document/PaneSelectionWatcher.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MKeyMap.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UMarchingAnts.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr SInt16 kShiftScanCode = 0x38;
// Where a new selection's rotation and slant handles stand, in 1/256 of the reach.
constexpr SInt16 kHandleReach = 312;

// The rectangle spanned by two points.
MRect Spanned(Point a, Point b) {
    return MRect(a, b);
}

// The point's offsets from start, both the larger of the two magnitudes, each with its sign.
Point Squared(Point start, Point point) {
    const int dh = point.h - start.h;
    const int dv = point.v - start.v;
    const int side = std::max(std::abs(dh), std::abs(dv));
    return {SInt16(start.v + (dv < 0 ? -side : side)), SInt16(start.h + (dh < 0 ? -side : side))};
}

} // namespace

void SQuilloryPane::ClearAllSelections() {
    if (mModel == nullptr) return;
    mModel->SetSelectedSite(nullptr);
    HORef<SPanel> panel = mModel->Panel();
    if (panel != nullptr) {
        ClearOverlay();
        for (auto site = panel->begin(); site != panel->end(); ++site) {
            if ((*site)->CurrentOrGroupSelected() && mWireFrame != 0)
                InvalidateSite(panel, site, true, nullptr);
            (*site)->SetNotCurrent();
            (*site)->SetNotSelected();
            (*site)->SetNotSubSelected();
        }
    }
    OnSelectionChanged();
}

void SQuilloryPane::SetSelection(const HORef<SSite>& site) {
    mGrabMetrics.rotateReach = kHandleReach;
    mGrabMetrics.slantReach = kHandleReach;
    mGrabMetrics.rotateOffset = 0;
    if (mModel == nullptr) return;
    mModel->SetSelectedSite(site);
    if (site != nullptr) {
        site->SetSelected();
        site->SetCurrent();
        site->SetDoLevel(0);
    }
    OnSelectionChanged();
}

// The selection watcher (the text inspector) and the document's main toolbar hear of the
// selection once they exist.
void SQuilloryPane::OnSelectionChanged() {
    if (mModel != nullptr) mModel->OnSelectionChanged();
    ReportDescription();
    ReportPosition();
    LCommander::SetUpdateCommandStatus(true);
    TellPaneSelection(*this);
}

Rect SQuilloryPane::CalcSelectionBounds() {
    MRect bounds;
    if (mModel == nullptr) return bounds;
    HORef<SSite> selected = mModel->SelectedSite();
    HORef<SPanel> panel = mModel->Panel();
    if (selected == nullptr || panel == nullptr || !SiteInsideDoc(*selected)) return bounds;
    bool first = true;
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (!site->CurrentOrGroupSelected() || !SiteInsideDoc(*site)) continue;
        if (first)
            bounds = site->Bounds();
        else
            bounds += site->Bounds();
        first = false;
    }
    return bounds;
}

void SQuilloryPane::TrackSelectionRect(MRect& rect, Point start) {
    FocusDraw();
    StColorPenState savedPen;
    StColorPenState::Normalize();
    UMarchingAnts::UseAntsPattern();
    PenMode(patXor);
    rect = MRect();
    rect.Frame();
    while (StillDown()) {
        Point mouse;
        GetMouse(&mouse);
        if (MKeyMap().ScanPressed(kShiftScanCode)) mouse = Squared(start, mouse);
        const MRect spanned = Spanned(start, mouse);
        if (spanned != rect) {
            rect.Frame();
            rect = spanned;
            rect.Frame();
        }
    }
    rect.Frame();
}

void SQuilloryPane::ChangeCurrentLabel(UInt16 label) {
    if (mModel == nullptr || label == mModel->GetCurrentLabel()) return;
    HORef<SPanel> panel = mModel->Panel();
    if (panel != nullptr) {
        for (auto site = panel->begin(); site != panel->end(); ++site) {
            if ((*site)->SiteType() != kTextSite || (*site)->GetAllLabels() != 0) continue;
            if ((*site)->SetCurrentRecord(label)) InvalidateSite(panel, site, false, nullptr);
        }
    }
    mModel->SetCurrentLabel(label);
    ReportDescription();
}

void SQuilloryPane::ReportDescription() {
    HORef<SSite> selected = mModel != nullptr ? mModel->SelectedSite() : HORef<SSite>(nullptr);
    mRepeater.BroadcastMessage(msg_SiteSelected, &selected);
}

void SQuilloryPane::ReportPosition(const APoint* layoutPoint) {
    Rect map;
    Rotangle rotangle;
    if (layoutPoint == nullptr || !GetPanelMap(map, rotangle)) {
        mRepeater.BroadcastMessage(msg_SitePositioned, nullptr);
        return;
    }
    const SInt32 scale = mModel->GetLayoutScale();
    const SInt16 dx = SInt16(layoutPoint->x - map.left);
    const SInt16 dy = SInt16(layoutPoint->y - map.top);
    APoint position = {SInt16(scale != 0 ? dx / scale : dx), SInt16(scale != 0 ? dy / scale : dy)};
    mRepeater.BroadcastMessage(msg_SitePositioned, &position);
}

void SQuilloryPane::ReportPosition() {
    HORef<SSite> selected = mModel != nullptr ? mModel->SelectedSite() : HORef<SSite>(nullptr);
    if (selected == nullptr) {
        ReportPosition(nullptr);
        return;
    }
    const APoint pivot = selected->Pivot();
    ReportPosition(&pivot);
}

// The size goes out in 1/256 inch, as a position does: a project laid out at a larger scale
// has its length and breadth divided by the scale.
void SQuilloryPane::ReportDimensions(const Placement* placement) {
    const SInt32 scale = mModel != nullptr ? mModel->GetLayoutScale() : 1;
    if (placement == nullptr || scale <= 1) {
        mRepeater.BroadcastMessage(msg_SiteSized, const_cast<Placement*>(placement));
        return;
    }
    Placement size = *placement;
    size.length = UInt16(size.length / scale);
    size.breadth = UInt16(size.breadth / scale);
    mRepeater.BroadcastMessage(msg_SiteSized, &size);
}
