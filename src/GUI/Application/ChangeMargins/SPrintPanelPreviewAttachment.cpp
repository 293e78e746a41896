/*
 * Swaps the drawing device of a panel preview and leaves the rest to the base classes. The
 * attachment hands its printing value to each task it makes, and the task passes it on when it is
 * asked to set up its device.
 */
#include "GUI/Application/ChangeMargins/SPrintPanelPreviewAttachment.h"

#include "GUI/Sites/SVexLib.h"

SPrintPanelPreviewAttachment::SPrintPanelPreviewAttachment(SInt16 printValue, LPane* pane,
                                                           HORef<SPanel>& panel,
                                                           SMergeInfo* mergeInfo, UInt16& mask,
                                                           SInt16& margin)
    : SPanelPreviewAttachment(pane, panel, mergeInfo, mask, margin), mPrintValue(printValue),
      mMergeInfo(mergeInfo) {}

// The base class's task would set up its own device, so this override is what brings PrintTask
// into use.
HORef<SDrawingTask> SPrintPanelPreviewAttachment::MakeDrawingTask(const Rect& rect) {
    return HORef<SDrawingTask>(
        new PrintTask(mPrintValue, GetPane(), GetPanel(), mMergeInfo, GetMask(), rect));
}

SPrintPanelPreviewAttachment::PrintTask::PrintTask(SInt16 printValue, LPane* pane,
                                                   const HORef<SPanel>& panel,
                                                   SMergeInfo* mergeInfo, UInt16 mask,
                                                   const Rect& rect)
    : UpdateTask(pane, panel, mergeInfo, mask, rect), mPrintValue(printValue) {}

void SPrintPanelPreviewAttachment::PrintTask::InitDrawDevice() {
    // Without a drawing library no device is set up here and the call returns quietly.
    if (SVexLib* library = SVexLib::Library())
        library->InitPrintingDevice(1, GetRect(), mPrintValue);
}
