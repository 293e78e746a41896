/*
 * Breaks off the open PostScript output while the port is changed, then starts it again. Both port
 * operations hand their change to Interrupt, which relies on the finish, init and block kept in
 * thePSInterruptData; either callback may be null, and the change is still made.
 */
#include "Drawlib/d_psinterrupt.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_screen_image.h"

namespace {

bool InterruptsAroundClip(SInt8 index) {
    return index == kPostScriptClipboardDevice || index == kQuartzPostScriptDevice ||
           index == kPostScriptOnlyDevice || index == kQuartzPostScriptPrinterDevice;
}

// Finishes the output, changes the port, and starts the output again with the kept block.
template <typename Change> void Interrupt(Change change) {
    if (thePSInterruptData.finish != nullptr) thePSInterruptData.finish();
    change();
    if (thePSInterruptData.init != nullptr) thePSInterruptData.init(&thePSInterruptData.block);
}

} // namespace

void SetTSRestoreRgn(RgnHandle region) {
    if (region == nullptr) return;
    // The copy is made before the old region is disposed of, so running out of memory keeps the
    // old clip, and passing sPSRestoreRgn itself works.
    RgnHandle copy = NewRgn();
    if (copy == nullptr) return;
    CopyRgn(region, copy);
    if (sPSRestoreRgn != nullptr) DisposeRgn(sPSRestoreRgn);
    sPSRestoreRgn = copy;
}

void SetPSClipRgn(RgnHandle region) {
    if (region == nullptr || !InterruptsAroundClip(theMainDevice.deviceIndex)) return;
    Interrupt([&] { SetClip(region); });
}

SInt16 PS_PathFlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                        RgnHandle) {
    SInt16 result = kDrawDone;
    Interrupt([&] {
        result = Q_FlexImage(world, source, destination, mode, nullptr);
        // Set inside the change, so the clip is in place before the output starts again.
        if (sPSRestoreRgn != nullptr) SetClip(sPSRestoreRgn);
    });
    return result;
}
