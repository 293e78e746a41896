#pragma once
// The device table and the current device. The library holds eight devices; a caller opens one
// by its index with a parameter block, draws through the dispatch functions (d_dispatch.h) and
// closes it. After start and after every close the null device is current: no operations,
// index -1.
//
// InitDeviceCode (run by InitializeDrawLibrary) puts the library's own eight devices into the
// table: screen, offscreen, pin printer, PostScript clipboard, Quartz PostScript, EPS,
// PostScript only and Quartz-PostScript printer. RegisterDrawDevice puts other operations at an
// index until the table is filled again.

#include "Drawlib/d_device.h"

enum : SInt16 {
    kScreenDevice = 0,
    kOffscreenDevice = 1,
    kPinPrinterDevice = 2,
    kPostScriptClipboardDevice = 3,
    kQuartzPostScriptDevice = 4,
    kEPSDevice = 5,
    kPostScriptOnlyDevice = 6,
    kQuartzPostScriptPrinterDevice = 7,
    kDrawDeviceCount = 8,
    kNoDevice = -1,    // InitDrawDevice: nothing at all
    kResetDevice = -2, // InitDrawDevice: reset the current device with the block
};

extern DeviceOperations DrawDevices[kDrawDeviceCount];

// Sets the operations of device `index` (0 to 7) in the table at once, until InitDeviceCode puts
// the library's own devices back. Other indexes are ignored.
void RegisterDrawDevice(SInt16 index, const DeviceOperations& operations);

// Creates the library's regions and fills the device table; 0, or -108 when out of memory.
SInt16 InitializeDrawLibrary();
void FinishDrawLibrary();
// Fills DrawDevices with the library's devices, makes the null device current and installs the
// default palette.
void InitDeviceCode();

// Opens device `index` (0 to 7) with the caller's block, closing the open device first. -1 does
// nothing; -2 resets the current device with the block. Any other index leaves the null device.
void InitDrawDevice(SInt16 index, void* block);
// Finishes the current device and makes the null device current.
void FinisDrawDevice();
// Clears the current device's operations (index -1, 1 by 1 brush, default palette) and ends or
// forgets the Quartz context.
void NullDevice();
// Keeps the whole current device aside and makes the null device current.
void SaveDevice();
// Brings the kept device back and resets it with a null block.
void RestoreDevice();

void SetBrushSize(UInt16 width, UInt16 height);
void GetBrushSize(UInt16* width, UInt16* height);

// Makes the colour current through the device's colouring, or only records it when the device
// has no colouring or no palette. Colour 0 draws nothing.
void DrawWithDrawingColor(UInt32 color);
UInt32 GetDrawingColor();
// Returns its argument.
UInt32 LightenDrawingColor(UInt32 color);

// Back to the state at start-up: the null device, an empty table with nothing registered, no
// regions, no Quartz context.
void ResetDeviceTable();
