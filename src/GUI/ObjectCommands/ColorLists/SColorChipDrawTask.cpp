/*
 * Paints colour chips: a task fills a rectangle in a pane with a drawing colour, and a separate
 * function draws the chip for no colour with plain QuickDraw calls. Run checks for an abort both
 * before and after drawing.
 */
#include "GUI/ObjectCommands/ColorLists/SColorChipDrawTask.h"

#include "Drawlib/d_device_rect.h"
#include "Drawlib/d_devices.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"

SColorChipDrawTask::SColorChipDrawTask(LPane* pane, const Rect& chip, UInt32 color)
    : mPane(pane), mChip(chip), mColor(color) {}

void* SColorChipDrawTask::Run() {
    if (IsAborted()) return nullptr;
    SVexLib* library = SVexLib::Library();
    // With nothing to draw on, the task still ends as completed. FocusDraw is tried last, once the
    // pane is known to exist.
    if (mPane == nullptr || library == nullptr || !mPane->FocusDraw()) {
        SetState(kCompleted);
        return nullptr;
    }
    SetState(kRunning);
    {
        // The scope closes the device first, then restores the clip, before the state is set.
        const StClipRgnState savedClip;
        StClipRgnState::ClipToIntersection(mChip);
        Rect limit = mChip;
        library->ClipDrawing(limit);
        InitDrawDevice();
        const StOpenDevice device(*library);
        DrawWithDrawingColor(mColor);
        DeviceFillRect(mChip);
    }
    // An abort during drawing keeps its own state.
    if (!IsAborted()) SetState(kCompleted);
    return nullptr;
}

void SColorChipDrawTask::InitDrawDevice() {
    if (SVexLib* library = SVexLib::Library()) library->InitStandardDrawDevice(1);
}

// Leaves the foreground colour black.
void PaintNoColorChip(const Rect& chip) {
    const RGBColor white = {0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&white);
    PaintRect(&chip);
    const RGBColor black = {0, 0, 0};
    RGBForeColor(&black);
    MoveTo(chip.left, chip.top);
    // The QuickDraw pen paints right of and below its point, so a chip from 0 to 10 ends its line
    // at 9.
    LineTo(SInt16(chip.right - 1), SInt16(chip.bottom - 1));
    MoveTo(chip.left, SInt16(chip.bottom - 1));
    LineTo(SInt16(chip.right - 1), chip.top);
}
