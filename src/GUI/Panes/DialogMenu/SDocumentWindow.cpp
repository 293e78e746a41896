/*
 * Narrows a project window's zoomed size in three steps: the framework's standard bounds, their
 * overlap with the work area of the screen's dominant device, and what the docked palettes leave
 * of that.
 */
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"

#include "GUI/Panes/DialogMenu/SDialogMenu.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/UtilityClasses/UWindows.h"
#include "Platform/Windows/WindowBounds.h"

SDocumentWindow::SDocumentWindow(LStream* stream) : LWindow(stream) {}

void SDocumentWindow::CalcStandardBoundsForScreen(const Rect& screenBounds,
                                                  Rect& outStdBounds) const {
    LWindow::CalcStandardBoundsForScreen(screenBounds, outStdBounds);
    Rect available;
    if (GDHandle device = UWindows::FindDominantDevice(screenBounds);
        device != nullptr && GetAvailableWindowPositioningBounds(device, &available) == noErr) {
        // Bounds wholly off the work area are left to the framework's.
        Rect within;
        // SectRect empties its result when the rectangles don't meet, so the overlap goes to a
        // rectangle of its own first.
        if (SectRect(&outStdBounds, &available, &within)) outStdBounds = within;
    }
    SDialogMenu::AvoidToolbars(outStdBounds, this);
}
