#include "GUI/Attachments/Swatch/SSwatchAttachment.h"

#include "GUI/Attachments/Swatch/SColorChipPrintTask.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTaskQueue.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "Toolbox/Includes/HORef.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

SSwatchAttachment::SSwatchAttachment(LPane* pane, short h, short v)
    : LAttachment(msg_DrawOrPrint), mPane(pane), mH(h), mV(v) {
    if (mPane != nullptr) mPane->AddAttachment(this);
}

void SSwatchAttachment::SpendTime(const EventRecord&) {
    StopRepeating();
    if (mPane != nullptr) mPane->Refresh();
}

Rect SSwatchAttachment::CellRect(const Rect& frame, SInt16 code) {
    const SInt16 shorter = SInt16(std::min(frame.right - frame.left, frame.bottom - frame.top));
    const SInt16 width = SInt16(shorter / kColumns), height = SInt16(shorter / kRows);
    const SInt16 column = SInt16(code / kRows), row = SInt16(code % kRows);
    const SInt16 top = SInt16(frame.top + row * height), left = SInt16(frame.left + column * width);
    return Rect{top, left, SInt16(top + height), SInt16(left + width)};
}

void SSwatchAttachment::ExecuteSelf(MessageT, void*) {
    Rect frame;
    if (mPane == nullptr || !mPane->CalcLocalFrameRect(frame)) return;
    InsetRect(&frame, mH, mV);
    for (SInt16 column = 0; column < kColumns; ++column)
        for (SInt16 row = 0; row < kRows; ++row) {
            const SInt16 code = SInt16(column * kRows + row);
            if (code > kLastColorCode) break;
            DrawChip(CellRect(frame, code), code);
        }
}

void SSwatchAttachment::DrawChip(const Rect& cell, SInt16 code) {
    if (code == 0) {
        if (!mPane->FocusDraw()) return;
        const StColorPenState pen;
        StColorPenState::Normalize();
        const RGBColor white = {0xFFFF, 0xFFFF, 0xFFFF};
        RGBForeColor(&white);
        PaintRect(&cell);
        Rect inside = cell;
        InsetRect(&inside, 1, 1);
        PaintNoColorChip(inside);
        return;
    }
    const SColorRegistry* registry = SColorRegistry::Registry();
    HORef<SDrawingTask> task = new SColorChipPrintTask(
        mPane, cell, registry == nullptr ? 0 : registry->ColorCodeToSwatchIndex(UInt8(code)), mH);
    // Without the queue the chip is drawn here, as the queue would draw it.
    if (SDrawingTaskQueue* queue = SDrawingTaskQueue::TheSingleton())
        queue->QueueTaskSync(task);
    else
        task->Run();
}
