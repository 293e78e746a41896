/*
 * Draws a panel to scale inside a pane. The draw message brings ExecuteSelf the frame; it fits the
 * panel into it, remaps the panel and its sites to the result, marks the sites to draw and runs an
 * UpdateTask at once. The task stays in mTask for SpendTime, which, once it is done, invalidates
 * the sites still marked. A draw changes the panel itself, since its map and site bounds are set
 * to the pane.
 */
#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/v_placement_edit.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

// The full width is tried first, and the full height when that comes out too high. A 200 by 200
// source in a 100 by 50 frame first gives 100 by 100, then 50 by 50. The products are taken in 64
// bits so that they cannot overflow, and a source side of zero is not divided by.
void SPanelPreviewAttachment::CalcMaxRect(SInt32& width, SInt32& height, const Rect& frame,
                                          const Rect& source) {
    const SInt32 frameWidth = SInt32(frame.right) - frame.left;
    const SInt32 frameHeight = SInt32(frame.bottom) - frame.top;
    const SInt32 sourceWidth = SInt32(source.right) - source.left;
    const SInt32 sourceHeight = SInt32(source.bottom) - source.top;
    if (sourceWidth != 0) {
        width = frameWidth;
        height = SInt32(SInt64(sourceHeight) * width / sourceWidth);
        if (height <= frameHeight) return;
    }
    if (sourceHeight != 0) {
        height = frameHeight;
        width = SInt32(SInt64(sourceWidth) * height / sourceHeight);
        return;
    }
    width = height = 0;
}

VexoutType SPanelPreviewAttachment::DepthToVexoutType(SInt16 depth) {
    switch (depth) {
    case 8:
        return 1;
    case 16:
        return 2;
    case 32:
        return 4;
    default:
        return 0;
    }
}

namespace {

constexpr VexoutType kPreviewOutput = 1;
constexpr UInt16 kMarkedDoLevel = 0xFFFC;

} // namespace

SPanelPreviewAttachment::SPanelPreviewAttachment(LPane* pane, HORef<SPanel>& panel,
                                                 SMergeInfo* mergeInfo, UInt16& mask,
                                                 SInt16& margin)
    : LAttachment(msg_DrawOrPrint, true), mPane(pane), mPanel(panel), mMergeInfo(mergeInfo),
      mMask(mask), mMargin(margin) {
    if (mPane != nullptr) mPane->AddAttachment(this, nullptr, true);
}

SPanelPreviewAttachment::~SPanelPreviewAttachment() {
    mTask = nullptr;
}

HORef<SDrawingTask> SPanelPreviewAttachment::MakeDrawingTask(const Rect& rect) {
    return HORef<SDrawingTask>(new UpdateTask(mPane, mPanel, mMergeInfo, mMask, rect));
}

void SPanelPreviewAttachment::ExecuteSelf(MessageT, void* ioParam) {
    if (mPanel == nullptr || ioParam == nullptr) return;
    SPanel& panel = *mPanel;
    Rect area = *static_cast<const Rect*>(ioParam);
    // One pixel is given up on each side for the frame line, which is drawn just outside the
    // panel's area below.
    InsetRect(&area, 1, 1);
    Rect source;
    Rotangle rotangle;
    panel.GetRotangleMap(source, rotangle);
    SInt32 width = 0;
    SInt32 height = 0;
    CalcMaxRect(width, height, area, source);
    // Half the spare room goes on either side: a width of 50 in an area from 1 to 101 starts at 1
    // + 50 / 2 = 26.
    const SInt32 left = area.left + (SInt32(area.right) - area.left - width) / 2;
    const SInt32 top = area.top + (SInt32(area.bottom) - area.top - height) / 2;
    area = {SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};

    const MergeFieldList* fields = mMergeInfo != nullptr ? mMergeInfo->GetFieldNames() : nullptr;
    // The new map has to be in place before the site bounds are recalculated and before it is read
    // back to map the corners.
    panel.SetRotangleMap(area, mMargin, 0, 0);
    panel.RecalcAllSiteBounds(fields);

    // The panel's own corners, mapped, bound what is drawn.
    panel.GetRotangleMap(source, rotangle);
    APoint topLeft = {SInt16(-SInt16(panel.LayoutWidth() / 2)),
                      SInt16(-SInt16(panel.LayoutHeight() / 2))};
    APoint bottomRight = {SInt16(panel.LayoutWidth() / 2), SInt16(panel.LayoutHeight() / 2)};
    VextypeMapPoint(&topLeft, &source, &rotangle.rect);
    VextypeMapPoint(&bottomRight, &source, &rotangle.rect);
    // Taking the smaller and larger of each coordinate keeps the rectangle in order should the
    // mapping swap the corners.
    Rect drawn = {std::min(topLeft.y, bottomRight.y), std::min(topLeft.x, bottomRight.x),
                  std::max(topLeft.y, bottomRight.y), std::max(topLeft.x, bottomRight.x)};
    SectRect(&drawn, &area, &drawn);

    {
        const StColorPenState savedPen;
        StColorPenState::Normalize();
        Rect ground = area;
        InsetRect(&ground, -1, -1);
        EraseRect(&ground);
        FrameRect(&ground);
    }

    panel.SetDoLevelFromRect(drawn, nullptr);
    HORef<SDrawingTask> task = MakeDrawingTask(drawn);
    mTask = task;
    task->Run();
}

void SPanelPreviewAttachment::SpendTime(const EventRecord&) {
    if (mTask != nullptr && mTask->IsDone()) mTask = nullptr;
    // An unfinished task keeps the periodical going; the marks are looked at once none is left.
    if (mTask != nullptr) return;
    StopRepeating();
    if (mPanel == nullptr || mPane == nullptr) return;
    for (const HORef<SSite>& site : *mPanel) {
        if (site->DoLevel() < kMarkedDoLevel) continue;
        if (!mPane->FocusDraw()) return;
        const Rect& bounds = site->Bounds();
        Point topLeft = {bounds.top, bounds.left};
        Point bottomRight = {bounds.bottom, bounds.right};
        // Site bounds are in the pane's local coordinates, because ExecuteSelf mapped the panel to
        // the pane's frame, while InvalPortRect takes port coordinates.
        mPane->LocalToPortPoint(topLeft);
        mPane->LocalToPortPoint(bottomRight);
        const Rect port = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
        mPane->InvalPortRect(&port);
    }
}

SPanelPreviewAttachment::UpdateTask::UpdateTask(LPane* pane, const HORef<SPanel>& panel,
                                                SMergeInfo* mergeInfo, UInt16 mask,
                                                const Rect& rect)
    : mPane(pane), mPanel(panel), mMergeInfo(mergeInfo), mMask(mask), mRect(rect) {}

SPanelPreviewAttachment::UpdateTask::~UpdateTask() = default;

void* SPanelPreviewAttachment::UpdateTask::Run() {
    if (IsAborted()) return nullptr;
    SVexLib* library = SVexLib::Library();
    if (mPane == nullptr || mPanel == nullptr || library == nullptr || !mPane->FocusDraw()) {
        // Marked completed though nothing was drawn, so that SpendTime lets go of the task instead
        // of waiting for it.
        SetState(kCompleted);
        return nullptr;
    }
    SetState(kRunning);
    {
        const StClipRgnState savedClip;
        StClipRgnState::ClipToIntersection(mRect);
        Rect limit = mRect;
        library->ClipDrawing(limit);
        InitDrawDevice();
        const StOpenDevice device(*library);
        const MergeFieldList* fields =
            mMergeInfo != nullptr ? mMergeInfo->GetFieldNames() : nullptr;
        mPanel->Draw(nullptr, kPreviewOutput, mMask, 0, 0, 0, fields, nullptr);
    }
    // An abort during the drawing keeps its state and is not overwritten with completed.
    if (!IsAborted()) SetState(kCompleted);
    return nullptr;
}

void SPanelPreviewAttachment::UpdateTask::InitDrawDevice() {
    if (SVexLib* library = SVexLib::Library()) library->InitStandardDrawDevice(1);
}
