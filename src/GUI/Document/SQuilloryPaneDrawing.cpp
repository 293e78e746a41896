// How the canvas pane turns the current panel into pixels: marking the sites to draw,
// invalidating and queueing changed areas, the window update with or without the backing
// store, making up an interrupted redraw at idle time, and the backgrounds.

#include "GUI/Document/SQuilloryPane.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Previews/DisplayProfileMatch.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/StPortCGContext.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Printing/MCMProfileRef.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Sites/SVexStruct.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"

namespace {

// Failures of the window update and of its backgrounds, logged as the line.
constexpr int kWindowBackgroundFailed = 3249;
constexpr int kDocumentBackgroundFailed = 3255;
constexpr int kDocumentBorderFailed = 3261;
constexpr int kWindowBackgroundNotBegun = 2732;
constexpr int kWindowBackgroundNotEnded = 2784;
constexpr int kDocumentBackgroundNotBegun = 2828;
constexpr int kDocumentBackgroundNotEnded = 2918;
// Do-levels: a site to draw again, and the highest level not counted as marked.
constexpr UInt16 kMarked = 0xFFFC;
constexpr UInt16 kHighestUnmarked = 0xFFFB;
// The drawing the canvas asks of a panel: on the screen, text sizes charted when needed.
constexpr VexoutType kScreenOutput = 3;
constexpr UInt16 kCanvasDrawFlags = 0x10;

// The screen device open for a block, closed at its end whatever happens in between, so the
// library's module-wide device and drawing rectangle never outlive a failed drawing.
class StScreenDevice {
public:
    explicit StScreenDevice(SVexLib& library) : mLibrary(library) {
        mLibrary.InitStandardDrawDevice(1);
    }
    ~StScreenDevice() { mLibrary.CloseDrawDevice(); }
    StScreenDevice(const StScreenDevice&) = delete;
    StScreenDevice& operator=(const StScreenDevice&) = delete;

private:
    SVexLib& mLibrary;
};

Point LocalOrigin(const LPane& pane) {
    Point origin = {0, 0};
    pane.LocalToPortPoint(origin);
    return origin;
}

HORef<MRegion> CopyOf(RgnHandle region) {
    MNewRegion* copy = new MNewRegion(NewRgn());
    CopyRgn(region, *copy);
    return copy;
}

// Narrows the port's clip to the region (in its local coordinates).
void ClipToRegion(RgnHandle region) {
    RgnHandle clip = NewRgn();
    GetClip(clip);
    SectRgn(clip, region, clip);
    SetClip(clip);
    DisposeRgn(clip);
}

Rect RegionBounds(RgnHandle region) {
    Rect bounds;
    GetRegionBounds(region, &bounds);
    return bounds;
}

CGrafPtr CurrentPort() {
    GrafPtr port = nullptr;
    GetPort(&port);
    return port;
}

// Fills the rectangle (the current port's local coordinates) through a Quartz context begun on
// the port; the codes say which step failed.
void FillInQuartz(const Rect& rect, CGFloat grey, int notBegun, int notEnded, bool synchronize) {
    StPortCGContext context(CurrentPort());
    if (context.Get() == nullptr) throw notBegun;
    // Quartz knows nothing of the port's regions: it is kept to the part of the port that the
    // update draws, as QuickDraw's drawing is.
    Rect bounds;
    GetPortBounds(context.Port(), &bounds);
    MNewRegion drawn(NewRgn());
    MNewRegion visible(NewRgn());
    GetPortClipRegion(context.Port(), drawn);
    GetPortVisibleRegion(context.Port(), visible);
    SectRgn(drawn, visible, drawn);
    ClipCGContextToRegion(context.Get(), &bounds, drawn);
    SyncCGContextOriginWithPort(context.Get(), context.Port());
    CGRect quartz;
    SQuilloryDoc::MRectToCGRect(rect, quartz, bounds);
    CGContextSetRGBFillColor(context.Get(), grey, grey, grey, 1);
    CGContextFillRect(context.Get(), quartz);
    if (synchronize) CGContextSynchronize(context.Get());
    if (!context.End()) throw notEnded;
}

} // namespace

LPane* SQuilloryPane::InvalidationTarget() {
    return mBackingStore != nullptr ? static_cast<LPane*>(mBackingStore) : this;
}

void SQuilloryPane::InvalidateDocRect(const Rect& rect, bool setDoLevels, RgnHandle region) {
    LPane* target = InvalidationTarget();
    HORef<SPanel> panel = CurrentPanel();
    if (setDoLevels && panel != nullptr) panel->SetDoLevelFromRect(rect, region);
    Rect frame;
    if (!target->CalcLocalFrameRect(frame)) return;
    MRect clipped = rect * frame;
    const Point origin = LocalOrigin(*target);
    clipped.Offset(origin.h, origin.v);
    if (region == nullptr) {
        target->RefreshRect(clipped);
        return;
    }
    MNewRegion area(NewRgn());
    CopyRgn(region, area);
    OffsetRgn(area, origin.h, origin.v);
    MNewRegion bounds(NewRgn());
    RectRgn(bounds, &clipped);
    SectRgn(area, bounds, area);
    target->RefreshRgn(area);
}

void SQuilloryPane::InvalidateSite(const HORef<SPanel>& panel, SiteList::iterator site,
                                   bool setDoLevels, RgnHandle region) {
    InvalidateDocRect((*site)->Bounds(), setDoLevels, region);
    if (!setDoLevels) panel->SetDolevelFromSite(site);
}

void SQuilloryPane::InvalidateAllSites() {
    InvalidationTarget()->Refresh();
}

void SQuilloryPane::EnqueueDocUpdateRgn(HORef<MRegion> region) {
    if (mDocUpdateRgn == nullptr || mDocUpdateRgn->Empty())
        mDocUpdateRgn = CopyOf(*region);
    else
        mDocUpdateRgn->Union(*mDocUpdateRgn, *region);
    StartRepeating();
}

void SQuilloryPane::DequeueDocUpdateRgn() {
    if (mDocUpdateRgn == nullptr) return;
    HORef<MRegion> queued = mDocUpdateRgn;
    mDocUpdateRgn = nullptr;
    if (queued->Empty()) return;
    const Point origin = LocalOrigin(*this);
    queued->Offset(origin.h, origin.v);
    RefreshRgn(*queued);
}

void SQuilloryPane::AppendInterruptRegion(const HORef<MRegion>& region) {
    if (mInterruptRgn == nullptr || mInterruptRgn->Empty())
        mInterruptRgn = CopyOf(*region);
    else
        mInterruptRgn->Union(*mInterruptRgn, *region);
}

void SQuilloryPane::ClearInterruptRegion() {
    mInterruptRgn = nullptr;
}

void SQuilloryPane::CheckDoLevels() {
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return;
    ClearUpdateTask();
    if (mInterruptRgn == nullptr || mInterruptRgn->Empty()) return;
    // The sites whose drawing was cut off, again, within the area that was cut off.
    HORef<MRegion> interrupted = mInterruptRgn;
    for (auto site = panel->begin(); site != panel->end(); ++site)
        if ((*site)->DoLevel() > kHighestUnmarked) InvalidateSite(panel, site, true, *interrupted);
    ClearInterruptRegion();
}

void SQuilloryPane::UpdatePort() {
    DequeueDocUpdateRgn();
    CheckDoLevels();
    LView::UpdatePort();
}

void SQuilloryPane::SpendTime(const EventRecord&) {
    DequeueDocUpdateRgn();
    if (mUpdateTask != nullptr && mUpdateTask->IsDone()) mUpdateTask = nullptr;
    if (mUpdateTask == nullptr) {
        CheckDoLevels();
        StopRepeating();
    }
}

void SQuilloryPane::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    if (mGWorldView != nullptr) {
        DrawBackingStore();
        return;
    }
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return;
    try {
        if (!DrawWindowBackground(nullptr)) throw kWindowBackgroundFailed;
        if (!DrawDocumentBackground()) throw kDocumentBackgroundFailed;
        MRect inner;
        if (!DrawDocumentBorder(inner, nullptr)) throw kDocumentBorderFailed;
        HORef<MRegion> region = new MNewRegion(GetLocalUpdateRgn());
        SetDocDoLevels(region, inner);
        SetWorkspaceDoLevels(region, this);
        StartUpdateTask(new UpdateTask(this, region, inner));
        if (IsActive()) {
            HiliteGrabs();
            if (mDoc != nullptr) mDoc->UpdatePageDrawer();
        }
    } catch (int code) {
        CReportError::ReportError(kLogSource, code);
    } catch (const LException& failure) {
        CReportError::ReportError(kLogSource, int(failure.GetErrorCode()));
    }
}

void SQuilloryPane::StartUpdateTask(HORef<SDrawingTask> task) {
    ClearUpdateTask();
    StartRepeating();
    task->Run();
}

void SQuilloryPane::ClearUpdateTask() {
    mUpdateTask = nullptr;
}

void SQuilloryPane::SetDocDoLevels(HORef<MRegion> region, const Rect& docRect) {
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return;
    const MRect area = RegionBounds(*region) * docRect;
    panel->SetDoLevelFromRect(area, *region);
}

void SQuilloryPane::SetWorkspaceDoLevels(HORef<MRegion> region, LPane* target) {
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return;
    if (target == nullptr) target = this;
    Rect frame;
    if (!target->CalcLocalFrameRect(frame)) return;
    const MRect area = RegionBounds(*region) * frame;
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (SiteInsideDoc(*site) || site->DoLevel() > kHighestUnmarked) continue;
        if (MRect(site->Bounds() * area)) site->SetDoLevel(kMarked);
    }
}

// One pass of the panel through the screen device, clipped to the rectangle; the port's clip
// and the library's device are as before afterwards, whatever the drawing threw.
bool SQuilloryPane::DrawPass(SPanel& panel, const MRect& clip, const MergeFieldList* fields) {
    SVexLib* library = SVexLib::Library();
    if (library == nullptr) return false;
    StClipRgnState savedClip;
    StClipRgnState::ClipToIntersection(clip);
    StScreenDevice device(*library);
    Rect limit = clip;
    library->ClipDrawing(limit);
    panel.Draw(nullptr, kScreenOutput, kCanvasDrawFlags, UInt8(mWireFrame != 0), 0, 0, fields,
               nullptr);
    return SVexStruct::CheckAbortDrawing() != 0;
}

bool SQuilloryPane::DrawSites(HORef<MRegion> region, const Rect& docRect, LPane* target) {
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return false;
    if (target == nullptr) target = this;
    Rect frame;
    target->CalcLocalFrameRect(frame);
    StClipRgnState savedClip;
    SetClip(*region);
    const MRect bounds = RegionBounds(*region);

    // Colour: drawn into the pane itself, the document's profile matches to the display's;
    // into the backing store, to itself (the store's copy to the window matches it later).
    const HORef<MCMProfileRef> profile = mModel->GetProfile();
    HORef<MCMProfileRef> destination = profile;
    if (target == this && profile != nullptr)
        destination = MatchDestination(*this, profile, bounds);

    // Bitmaps draw in the model's colour model and with its profile.
    SBitmap::SetDefaultProfile(profile);
    SBitmap::SetKolorModel(mModel->KolorModel());
    SMergeInfo merge = *mModel->MergeInfo();
    const MergeFieldList* fields = merge.GetFieldNames();

    // The paper first, inside its border; then the sites that lie wholly on the workspace.
    MRect paper = bounds * docRect;
    AdjustClipRectForBorder(bounds, docRect, paper);
    bool aborted = false;
    {
        StProfileMatch match(profile, destination);
        aborted = DrawPass(*panel, paper, fields);
    }
    SetWorkspaceDoLevels(region, target);
    if (!aborted) {
        StProfileMatch match(profile, destination);
        aborted = DrawPass(*panel, bounds * frame, fields);
    }
    return aborted;
}

void SQuilloryPane::DrawBackingStore() {
    if (mGWorldView == nullptr) return;
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    const HORef<MCMProfileRef> profile = mModel->GetProfile();
    HORef<MCMProfileRef> destination = profile;
    if (profile != nullptr) {
        MNewRegion clip(NewRgn());
        GetPortClipRegion(CurrentPort(), clip);
        Rect bounds;
        GetRegionBounds(clip, &bounds);
        destination = MatchDestination(*this, profile, bounds);
    }
    StColorPenState savedColours;
    StColorPenState::Normalize();
    StProfileMatch match(profile, destination);
    mGWorldView->CopyImage(CurrentPort(), frame, srcCopy, nullptr);
}

void SQuilloryPane::AdjustClipRectForBorder(const MRect& bounds, const Rect& docRect, MRect& clip) {
    if (bounds.left < docRect.left) clip.left += 1;
    if (bounds.right > docRect.right) clip.right -= 1;
    if (bounds.top < docRect.top) clip.top += 1;
    if (bounds.bottom > docRect.bottom) clip.bottom -= 1;
}

bool SQuilloryPane::DrawWindowBackground(LView* view) {
    try {
        Rect frame;
        (view != nullptr ? static_cast<LPane*>(view) : this)->CalcLocalFrameRect(frame);
        FillInQuartz(frame, 0.9, kWindowBackgroundNotBegun, kWindowBackgroundNotEnded, false);
        return true;
    } catch (int code) {
        CReportError::ReportError(kLogSource, code);
        return false;
    }
}

bool SQuilloryPane::DrawDocumentBackground() {
    try {
        FillInQuartz(mDocRect, 1.0, kDocumentBackgroundNotBegun, kDocumentBackgroundNotEnded, true);
        return true;
    } catch (int code) {
        CReportError::ReportError(kLogSource, code);
        return false;
    }
}

bool SQuilloryPane::DrawDocumentBorder(MRect& inner, LView* view) {
    try {
        MRect border = mDocRect;
        border.bottom = SInt16(border.bottom - 1);
        border.right = SInt16(border.right - 1);
        Rect frame;
        (view != nullptr ? static_cast<LPane*>(view) : this)->CalcLocalFrameRect(frame);
        inner = border * frame;
        // A black line of one pixel, whatever the drawing before left in the port.
        StColorPenState savedPen;
        StColorPenState::Normalize();
        border.Frame();
        return true;
    } catch (int code) {
        CReportError::ReportError(kLogSource, code);
        return false;
    }
}

SQuilloryPane::UpdateTask::UpdateTask(SQuilloryPane* pane, const HORef<MRegion>& region,
                                      const Rect& docRect)
    : mPane(pane), mRegion(region), mDocRect(docRect) {}

// A drawing the library cut short (its abort check said so) counts as aborted: its area is
// given back to the pane to be drawn again, as when the task itself is aborted.
void* SQuilloryPane::UpdateTask::Run() {
    if (IsAborted()) return nullptr;
    Rect frame;
    if (!mPane->FocusDraw() || !mPane->CalcLocalFrameRect(frame)) {
        mPane->ClearInterruptRegion();
        SetState(kCompleted);
        return nullptr;
    }
    SetState(kRunning);
    const bool cutShort = mPane->DrawSites(mRegion, mDocRect, nullptr);
    if (cutShort && !IsAborted()) Abort();
    if (IsAborted()) return nullptr;
    if (mPane->IsActive()) {
        StClipRgnState savedClip;
        ClipToRegion(*mRegion);
        mPane->HiliteGrabs();
    }
    mPane->ClearInterruptRegion();
    SetState(kCompleted);
    return nullptr;
}

void SQuilloryPane::UpdateTask::Abort() {
    if (IsDone()) return;
    SDrawingTask::Abort();
    if (mPane->IsActive() && mPane->FocusDraw()) {
        StClipRgnState savedClip;
        ClipToRegion(*mRegion);
        mPane->HiliteGrabs();
    }
    mPane->AppendInterruptRegion(mRegion);
}

SQuilloryPane::HiliteTask::HiliteTask(SQuilloryPane* pane, const Placement& placement,
                                      bool notCurrent)
    : mPane(pane), mPlacement(placement), mNotCurrent(notCurrent ? 1 : 0) {}

void* SQuilloryPane::HiliteTask::Run() {
    if (IsAborted()) return nullptr;
    SetState(kRunning);
    mPane->DrawPlacementHilite(mPlacement, mNotCurrent != 0);
    SetState(kCompleted);
    return nullptr;
}
