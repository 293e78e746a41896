#pragma once
// Cursors: the classic 16 by 16 cursor record, read from 'CURS' resources of the resource chain,
// and the current cursor. The layer records the cursor set last; where a display is open, every
// window of the program (its GDK windows) shows it as a GdkCursor.

#include "Platform/Core/MacTypes.h"

struct Cursor {
    UInt16 data[16]; // the image, a row a word, most significant bit leftmost
    UInt16 mask[16]; // the pixels that show: black where image and mask, white where mask only
    Point hotSpot;
};
using CursPtr = Cursor*;
using CursHandle = Cursor**;

// The ids of the system's cursors; the arrow is built in (GetQDGlobalsArrow).
enum : SInt16 {
    iBeamCursor = 1,
    crossCursor = 2,
    plusCursor = 3,
    watchCursor = 4,
};

// The 'CURS' resource of the id, its fields in the host's order; null when there is none (the
// Resource Manager's result says why).
CursHandle GetCursor(SInt16 cursorID);
void SetCursor(const Cursor* crsr);
// The arrow.
void InitCursor();
Cursor* GetQDGlobalsArrow(Cursor* arrow);

// The cursor set last (the arrow at first).
const Cursor& QDCurrentCursor();
