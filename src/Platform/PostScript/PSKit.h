#pragma once
// The PostScript interpreter kit's side of what the program hands it: the configuration record
// of a run and the device function through which the interpreter gives back every drawing
// operation. The interpreter itself (Ghostscript, run as a separate process) comes with the EPS
// pictures that need it.

#include "Platform/Core/MacTypes.h"

// The device operations the interpreter sends to the device function.
enum PS_DEVFNC : SInt32 {
    DvOpen = 0,
    DvPage = 1,
    DvClose = 2,
    DvColor = 3,
    DvClip = 4,
    DvLine = 5,
    DvPoly = 6,
    DvFont = 7,
    DvText = 8,
    DvChar = 9,
    DvTextData = 11,
    DvImgStr = 12,
    DvImgEnd = 13,
    DvImgRow = 14,
};

struct stPS_CONFIG;

// Receives one device operation with its record; the result goes back to the interpreter.
using PSDeviceFunction = SInt32 (*)(PS_DEVFNC operation, void* record, stPS_CONFIG* config);

// The configuration of a run; the program clears it before every set-up.
struct stPS_CONFIG {
    SInt32 monitorRequest;   // set to 1 before every monitoring loop
    char* resourceFolder;    // the interpreter's resource folder, ending in "/"; the program's
    float scale;             // device units per PostScript unit: 1.0
    PSDeviceFunction device; // the program's device function
};
