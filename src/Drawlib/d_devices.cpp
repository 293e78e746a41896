/*
 * Keeps the table of devices and switches the one current device, theMainDevice, by copying a
 * table entry's operations over it. Opening finishes the old device, passes through the null
 * device, copies the new operations and then calls init with the caller's block; closing calls
 * finish and returns to the null device. InitializeDrawLibrary comes before any opening, since it
 * creates the shared regions and fills the table.
 */
#include "Drawlib/d_devices.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_offscreen.h"
#include "Drawlib/d_pinprinter.h"
#include "Drawlib/d_psdevices.h"
#include "Drawlib/d_quartzps.h"
#include "Drawlib/d_screen.h"
#include "Platform/Quartz/QDCGContext.h"

#include <cstring>

DeviceOperations DrawDevices[kDrawDeviceCount] = {};

namespace {

constexpr SInt16 kLibraryMemFullErr = -108;

// What is registered, copied into DrawDevices by InitDeviceCode.
DeviceOperations sRegisteredDevices[kDrawDeviceCount] = {};

bool IsDeviceIndex(SInt16 index) {
    return index >= 0 && index < kDrawDeviceCount;
}

void DisposeRegion(RgnHandle& rgn) {
    if (rgn != nullptr) DisposeRgn(rgn);
    rgn = nullptr;
}

// The init and finish of the device just opened and, for the PostScript devices, a copy of
// its block, with which they stop and restart their output.
void KeepInterruptData(SInt16 index, const void* block) {
    // These two are replaced for whichever device is opened, but the block only for the PostScript
    // devices, so opening the screen leaves the last PostScript block in place.
    thePSInterruptData.init = theMainDevice.init;
    thePSInterruptData.finish = theMainDevice.finish;
    size_t size = 0;
    if (index >= kPostScriptClipboardDevice && index <= kPostScriptOnlyDevice)
        size = sizeof(PostScriptFlags);
    else if (index == kQuartzPostScriptPrinterDevice)
        size = sizeof(PostQuickPrinterFlags);
    if (size == 0) return;
    // Cleared first, so a null block leaves zeros and not the flags of an earlier device.
    std::memset(&thePSInterruptData.block, 0, sizeof thePSInterruptData.block);
    if (block != nullptr) std::memcpy(&thePSInterruptData.block, block, size);
}

} // namespace

void RegisterDrawDevice(SInt16 index, const DeviceOperations& operations) {
    if (!IsDeviceIndex(index)) return;
    sRegisteredDevices[index] = operations;
    DrawDevices[index] = operations;
}

SInt16 InitializeDrawLibrary() {
    // A repeated call drops the regions of the previous one before making new ones.
    DisposeRegion(sPSRestoreRgn);
    DisposeRegion(saveClip);
    sPSRestoreRgn = NewRgn();
    saveClip = NewRgn();
    if (sPSRestoreRgn == nullptr || saveClip == nullptr) {
        // One of the two may have been created, so both go through DisposeRegion, which skips a
        // null handle.
        DisposeRegion(sPSRestoreRgn);
        DisposeRegion(saveClip);
        return kLibraryMemFullErr;
    }
    InitDeviceCode();
    // Without the palette no colour could be drawn.
    if (the256DefaultPalette == nullptr) return kLibraryMemFullErr;
    return 0;
}

void FinishDrawLibrary() {
    DisposeRegion(saveClip);
    DisposeRegion(sPSRestoreRgn);
    ResetColoringState();
}

void InitDeviceCode() {
    RegisterScreenDevice();
    RegisterOffscreenDevice();
    RegisterPinPrinterDevice();
    RegisterPostScriptDevices();
    RegisterQuartzPostScriptDevices();
    // DrawDevices is visible to other code; this brings back entries that were changed there
    // directly.
    std::memcpy(DrawDevices, sRegisteredDevices, sizeof DrawDevices);
    NullDevice();
    SetVexPaletteAsDefault();
}

void NullDevice() {
    theMainDevice.deviceIndex = kNoDevice;
    // Assigning through the base replaces only the DeviceOperations part; the other fields of
    // theMainDevice keep their values until set on their own.
    static_cast<DeviceOperations&>(theMainDevice) = DeviceOperations{};
    theMainDevice.palette = the256DefaultPalette;
    SetBrushSize(1, 1);
    if (theContext != nullptr && thePort != nullptr) {
        CGColorSpaceRelease(theColorspace);
        theColorspace = nullptr;
        // Only a context the library owns is ended here; a borrowed one is merely forgotten.
        if (ownContext) QDEndCGContext(thePort, &theContext);
        theContext = nullptr;
    }
}

void InitDrawDevice(SInt16 index, void* block) {
    if (index == kNoDevice) return;
    // A reset keeps the device open: neither finish nor init runs, and the operations stay.
    if (index == kResetDevice) {
        if (theMainDevice.reset != nullptr) theMainDevice.reset(block);
    } else {
        FinisDrawDevice();
        // An index beyond the table opens nothing: the null device stays.
        if (IsDeviceIndex(index)) {
            theMainDevice.deviceIndex = SInt8(index);
            static_cast<DeviceOperations&>(theMainDevice) = DrawDevices[index];
            // Must follow the copy above, because it reads init and finish from theMainDevice.
            KeepInterruptData(index, block);
            if (theMainDevice.init != nullptr) theMainDevice.init(block);
        }
    }
    // Set last, so it replaces a palette chosen by init or reset.
    theMainDevice.palette = the256DefaultPalette;
}

void FinisDrawDevice() {
    // Runs while the operations and the context are still in place. On the null device finish is
    // null, so closing twice only repeats NullDevice.
    if (theMainDevice.finish != nullptr) theMainDevice.finish();
    NullDevice();
}

void SaveDevice() {
    // There is one slot, so saves do not nest: a second one overwrites the first. The device's
    // finish is not called.
    theSavedDevice = theMainDevice;
    NullDevice();
}

void RestoreDevice() {
    theMainDevice = theSavedDevice;
    // Uses the reset operation that the line above has just brought back.
    InitDrawDevice(kResetDevice, nullptr);
}

void SetBrushSize(UInt16 width, UInt16 height) {
    theMainDevice.brushWidth = width;
    theMainDevice.brushHeight = height;
}

void GetBrushSize(UInt16* width, UInt16* height) {
    if (width != nullptr) *width = theMainDevice.brushWidth;
    if (height != nullptr) *height = theMainDevice.brushHeight;
}

void DrawWithDrawingColor(UInt32 color) {
    if (theMainDevice.coloring != nullptr && theMainDevice.palette != nullptr)
        theMainDevice.coloring(color);
    else
        theMainDevice.drawingColor = color;
}

UInt32 GetDrawingColor() {
    return theMainDevice.drawingColor;
}

UInt32 LightenDrawingColor(UInt32 color) {
    return color;
}

void ResetDeviceTable() {
    // Has to come first: it needs theContext, thePort and ownContext to end an owned context, and
    // they are cleared below.
    NullDevice();
    theContext = nullptr;
    thePrContext = nullptr;
    CGColorSpaceRelease(theColorspace);
    theColorspace = nullptr;
    thePort = nullptr;
    ownContext = 0;
    DisposeRegion(saveClip);
    DisposeRegion(sPSRestoreRgn);
    std::memset(DrawDevices, 0, sizeof DrawDevices);
    std::memset(sRegisteredDevices, 0, sizeof sRegisteredDevices);
    ResetMainDevice();
    // Copied after the reset, so a later RestoreDevice cannot bring back a device from before it.
    theSavedDevice = theMainDevice;
    thePSInterruptData = {};
    drawPathColors = nullptr;
    drawPathBrush = 0;
}
