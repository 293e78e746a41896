#pragma once
// A panel preview whose drawing tasks draw through the drawing library's printing device, with
// the printing value given, in place of the screen device.

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

class SPrintPanelPreviewAttachment : public SPanelPreviewAttachment {
public:
    // As the panel preview, drawn with the printing value.
    SPrintPanelPreviewAttachment(SInt16 printValue, LPane* pane, HORef<SPanel>& panel,
                                 SMergeInfo* mergeInfo, UInt16& mask, SInt16& margin);

    // A print task with the printing value and the current mask.
    HORef<SDrawingTask> MakeDrawingTask(const Rect& rect) override;

    class PrintTask : public SPanelPreviewAttachment::UpdateTask {
    public:
        PrintTask(SInt16 printValue, LPane* pane, const HORef<SPanel>& panel, SMergeInfo* mergeInfo,
                  UInt16 mask, const Rect& rect);

    protected:
        // The session's printing device over the task's rectangle with the printing value.
        void InitDrawDevice() override;

    private:
        SInt16 mPrintValue;
    };

private:
    SInt16 mPrintValue;
    SMergeInfo* mMergeInfo;
    Rect mRect = {0, 0, 0, 0};
};
