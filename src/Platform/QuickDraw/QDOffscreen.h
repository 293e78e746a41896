#pragma once
// Offscreen graphics worlds, pixel maps and CopyBits.
//
// A world is 8 bits deep, its pixels indexes into its own copy of a colour table (drawing
// into it matches each colour to the nearest entry), or 32 bits deep, each pixel 0xFFRRGGBB
// in the host's byte order (Cairo's RGB24 form, kCGImageAlphaNoneSkipFirst with
// kCGBitmapByteOrder32Host to Quartz). A new world is white.

#include "Platform/QuickDraw/QDScreens.h"

using QDErr = OSErr;
using GWorldFlags = UInt32;

enum : QDErr {
    cDepthErr = -157,
};

enum : GWorldFlags {
    pixPurge = 1,
    noNewDevice = 2,
    useTempMem = 4,
    keepLocal = 8,
    // What updating a world answers: its pixels were made anew.
    reallocPix = 0x00100000,
};

// A new world of the bounds and depth (0: the main screen's), with the colour table for 8 bits
// (null: the standard table). Fails with cDepthErr for another depth, paramErr for empty
// bounds or a table without entries, memFullErr when out of memory; *offscreenGWorld is then
// null. The device and flags are not needed here.
QDErr NewGWorld(GWorldPtr* offscreenGWorld, SInt16 pixelDepth, const Rect* boundsRect,
                CTabHandle cTable, GDHandle aGDevice, GWorldFlags flags);
// For tests: every NewGWorld fails with the code from now on, as it does when memory runs out;
// noErr lets them make worlds again.
void QDSetNewGWorldFailureForTesting(QDErr code);
// Disposing of the current port leaves no current port.
void DisposeGWorld(GWorldPtr offscreenGWorld);

void GetGWorld(CGrafPtr* port, GDHandle* gdh);
void SetGWorld(CGrafPtr port, GDHandle gdh);
PixMapHandle GetGWorldPixMap(GWorldPtr offscreenGWorld);

// Pixels never move or get purged, so locking always succeeds. Unlocking tells the layer
// that the memory may have been written directly.
Boolean LockPixels(PixMapHandle pm);
void UnlockPixels(PixMapHandle pm);

// Null for a pixel map without memory (a screen's).
Ptr GetPixBaseAddr(PixMapHandle pm);
SInt32 GetPixRowBytes(PixMapHandle pm);
SInt16 GetPixDepth(PixMapHandle pm);
Rect* GetPixBounds(PixMapHandle pm, Rect* bounds);

// Copies srcRect of one pixel map into dstRect of another (the same one allowed), scaling by
// nearest pixels, with srcCopy, srcOr, srcXor, srcBic, notSrcCopy, notSrcOr, notSrcXor,
// notSrcBic or transparent (source pixels of the port's background colour are left out).
// ditherCopy is srcCopy; other modes copy. The copy is cut to the destination's memory and
// to maskRgn when not null, and, when the destination is the current port's, to its clip and
// visible regions. Source pixels outside the source's memory are left out.
void CopyBits(const BitMap* srcBits, const BitMap* dstBits, const Rect* srcRect,
              const Rect* dstRect, SInt16 mode, RgnHandle maskRgn);
