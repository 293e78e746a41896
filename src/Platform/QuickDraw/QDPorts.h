#pragma once
// QuickDraw graphics ports: the current port, its bounds, clip and visible regions, its pen,
// its colours and its pixels. A port is an opaque record; offscreen worlds (QDOffscreen.h) and
// the windows of the user interface make them.
//
// Calls that act on the current port do nothing when there is none.

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDRegions.h"

struct OpaqueGrafPtr;
using GrafPtr = OpaqueGrafPtr*;
using CGrafPtr = GrafPtr;
using GWorldPtr = CGrafPtr;

// The pixels of a port: reached through the accessors of QDOffscreen.h. A BitMap is what
// CopyBits takes: *pixMapHandle or GetPortBitMapForCopyBits(port).
struct PixMap;
using PixMapPtr = PixMap*;
using PixMapHandle = PixMap**;
using BitMap = PixMap;

void GetPort(GrafPtr* port);
void SetPort(GrafPtr port);

// Whether the system keeps a buffer of the port that it flushes to the screen later. No port is
// buffered here: a window's port is an image surface that only the program draws into and that
// GTK paints from as it is, so there is no second buffer to flush.
Boolean QDIsPortBuffered(CGrafPtr port);

// (0, 0, 0, 0) for a null port.
Rect* GetPortBounds(CGrafPtr port, Rect* rect);
PixMapHandle GetPortPixMap(CGrafPtr port);
const BitMap* GetPortBitMapForCopyBits(CGrafPtr port);

// Copies of the port's regions into rgn, and replacing them with copies of rgn.
RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle rgn);
void SetPortClipRegion(CGrafPtr port, RgnHandle rgn);
RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle rgn);
void SetPortVisibleRegion(CGrafPtr port, RgnHandle rgn);

// The current port's clip region.
void GetClip(RgnHandle rgn);
void SetClip(RgnHandle rgn);
void ClipRect(const Rect* r);

// Gives the current port's top left the local coordinates (h, v): the port rectangle, the
// pixel map's bounds and the visible region move with it, the clip region stays as it is (in
// the new coordinates). The Window Manager's calls on a window take its port at (0, 0).
void SetOrigin(SInt16 h, SInt16 v);

// Global coordinates are those of the port's pixels: the point at the top left of its pixel
// map is local (bounds.left, bounds.top) and global (0, 0).
void GlobalToLocal(Point* pt);
void LocalToGlobal(Point* pt);

// The current port's pen.
void GetPenState(PenState* state);
void SetPenState(const PenState* state);
// Size 1 by 1, mode patCopy, pattern black; the location stays.
void PenNormal();
void PenSize(SInt16 width, SInt16 height);
void PenMode(SInt16 mode);
void PenPat(const Pattern* pat);
void GetPen(Point* pt);
Point* GetPortPenSize(CGrafPtr port, Point* penSize);
Point* GetPortPenLocation(CGrafPtr port, Point* penLocation);

// The current port's colours.
void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);
// One of the eight classic colours (blackColor, ...); an unknown value gives black.
void ForeColor(SInt32 color);
void BackColor(SInt32 color);

// The standard patterns.
Pattern* GetQDGlobalsBlack(Pattern* pat);
Pattern* GetQDGlobalsWhite(Pattern* pat);
Pattern* GetQDGlobalsGray(Pattern* pat);
Pattern* GetQDGlobalsLightGray(Pattern* pat);
Pattern* GetQDGlobalsDarkGray(Pattern* pat);
