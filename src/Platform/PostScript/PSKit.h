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

// Records of the device operations. Coordinates are device space: one unit per PostScript unit,
// x to the right, y downward; colours are three components of 0 to 255.
struct PSPoint {
    SInt32 x;
    SInt32 y;
};

// One palette entry of the device description: red, green and blue, 16 bits each.
struct PSPaletteEntry {
    UInt16 red;
    UInt16 green;
    UInt16 blue;
    UInt16 unused;
};

// What the device tells the interpreter at DvOpen.
struct PSDeviceDescription {
    PSPaletteEntry* palette; // 256 entries, filled by the device for indexed colour
    UInt32 colorMode;        // 0x01000000 and 0x02000000: true colour
    UInt32 capabilities;
};

struct PSDVOPEN {
    PSDeviceDescription* device;
};

struct PSClipSegment {
    SInt32 kind;
    SInt32 fillRule;
    SInt32 x1, y1, x2, y2;
};

struct PSDVCLIP {
    SInt32 count;
    const PSClipSegment* segments;
};

// Point commands: 0 move, 1 line, 2 curve (two control points and the end point).
struct PSDVLINE {
    SInt32 width;
    float miterLimit;
    UInt16 color[3];
    SInt32 count;
    const PSPoint* points;
    const UInt8* commands;
};

struct PSDVPOLY {
    SInt32 fillRule;
    UInt16 color[3];
    SInt32 count;
    const PSPoint* points;
    const UInt8* commands;
};

// An image: positive kind a colour image, 0 an image mask, negative a monochrome image; the
// corners in the order top left, top right, bottom left, bottom right of the image's rows.
struct PSDVIMGSTR {
    SInt32 kind;
    SInt32 columns;
    SInt32 rows;
    PSPoint corners[4];
};

// One row of the image: at 8 bits two bytes per sample, the second the colour index; at 32 bits
// three bytes per sample, red, green and blue.
struct PSDVIMGROW {
    SInt32 count;
    const UInt8* samples;
};

// The configuration of a run; the program clears it before every set-up.
struct stPS_CONFIG {
    SInt32 monitorRequest;   // set to 1 before every monitoring loop
    char* resourceFolder;    // the interpreter's resource folder, ending in "/"; the program's
    float scale;             // device units per PostScript unit: 1.0
    PSDeviceFunction device; // the program's device function
};
