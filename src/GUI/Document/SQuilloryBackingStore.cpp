/*
 * Draws a pane's picture in two stages. DrawSelf paints the backgrounds and border at once, then
 * hands the pane an UpdateTask for the sites. Run draws those sites, then has the pane and the
 * rulers draw again. If the drawing is cut short, Abort gives the region back to the pane to be
 * queued for another update.
 */
#include "GUI/Document/SQuilloryBackingStore.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRestoreGWorld.h"

namespace {

constexpr const char* kSource = "GUI/Document/SQuilloryBackingStore";
constexpr int kWindowBackgroundFailed = 54;
constexpr int kDocumentBackgroundFailed = 60;
constexpr int kDocumentBorderFailed = 66;
// The rulers beside the canvas, drawn again after the picture changed.
constexpr PaneIDT kRulerPaneID = FourCC("rule");

} // namespace

SQuilloryBackingStore::SQuilloryBackingStore(LStream* stream)
    : LView(stream), mPane(SQuilloryPane::GetDefaultQuilloryPane()) {}

SQuilloryBackingStore::~SQuilloryBackingStore() {
    mPane = nullptr;
}

// The pane's levels are checked before the base class updates the port.
void SQuilloryBackingStore::UpdatePort() {
    if (mPane != nullptr) mPane->CheckDoLevels();
    LView::UpdatePort();
}

void SQuilloryBackingStore::DrawSelf() {
    if (mPane == nullptr) return;
    // Each failed step throws its int code to the handler below, so no task starts; a failed
    // border logs 66. Exceptions of other types pass through.
    try {
        if (!mPane->DrawWindowBackground(nullptr)) throw kWindowBackgroundFailed;
        if (!mPane->DrawDocumentBackground()) throw kDocumentBackgroundFailed;
        MRect inner;
        if (!mPane->DrawDocumentBorder(inner, nullptr)) throw kDocumentBorderFailed;
        HORef<MRegion> region = new MNewRegion(GetLocalUpdateRgn());
        mPane->SetDocDoLevels(region, inner);
        mPane->SetWorkspaceDoLevels(region, this);
        mPane->StartUpdateTask(new UpdateTask(this, mPane, region, inner));
    } catch (int code) {
        CReportError::ReportError(kSource, code);
    }
}

SQuilloryBackingStore::UpdateTask::UpdateTask(SQuilloryBackingStore* store, SQuilloryPane* pane,
                                              const HORef<MRegion>& region, const Rect& docRect)
    : mStore(store), mPane(pane), mRegion(region), mDocRect(docRect) {}

// A drawing the library cut short counts as aborted: its area goes back to the pane.
void* SQuilloryBackingStore::UpdateTask::Run() {
    MRestoreGWorld saved;
    if (IsAborted()) return nullptr;
    Rect frame;
    // With no focus or frame there is nothing to draw into, so the task ends as completed and is
    // not queued again.
    if (!mStore->FocusDraw() || !mStore->CalcLocalFrameRect(frame)) {
        mPane->ClearInterruptRegion();
        SetState(kCompleted);
        return nullptr;
    }
    SetState(kRunning);
    const bool cutShort = mPane->DrawSites(mRegion, mDocRect, mStore);
    LView::OutOfFocus(mStore);
    // DrawSites can return true without the task being marked aborted; the second test keeps the
    // region from being queued twice.
    if (cutShort && !IsAborted()) Abort();
    if (IsAborted()) return nullptr;
    if (GrafPtr port = mPane->GetMacPort()) SetPort(port);
    if (mPane->FocusDraw()) {
        mPane->DrawBackingStore();
        if (mPane->IsActive()) mPane->HiliteGrabs(false);
    }
    if (LView* super = mPane->GetSuperView())
        if (LPane* rulers = super->FindPaneByID(kRulerPaneID)) rulers->Draw(nullptr);
    mPane->ClearInterruptRegion();
    SetState(kCompleted);
    return nullptr;
}

void SQuilloryBackingStore::UpdateTask::Abort() {
    // A task that is done has no area left to give back.
    if (IsDone()) return;
    SDrawingTask::Abort();
    mPane->AppendInterruptRegion(mRegion);
    // The queue gets a region of its own, separate from the one the task holds.
    MNewRegion* copy = new MNewRegion(NewRgn());
    CopyRgn(*mRegion, *copy);
    mPane->EnqueueDocUpdateRgn(copy);
}
