#pragma once
// The reader of the library's own vector graphic format. The format is big-endian:
//
//   0  format word (0)       2  width    4  height    6  item count
//   8  colour set count S    9  the count again       10 length L of the name area
//   12 number R of 4-byte colour entries, then the entries, then the S zero-terminated
//   colour-set names in L bytes, then the items.
//
// An item is a flags byte (1 filled, 2 framed, 4 closed), a 2-byte frame width when
// framed, per colour set a colour byte (a fill and a frame byte when both filled and framed),
// a 2-byte path length and the path (BuildStoredPathVexTo).
//
// A graphic is outside data: every count, length and offset is checked against the size of
// its bytes, and a graphic that does not hold what it says gives 7 without a read past it.

#include "Drawlib/v_graphic.h"

struct Outline;

// Bits of an item's flags byte.
enum : UInt16 {
    kGraphicItemFilled = 1,
    kGraphicItemFramed = 2,
    kGraphicItemClosed = 4, // handed to the outline: its contours are closed
};

constexpr UInt16 kVexHeaderSize = 14;

// The studio function of the format: the header (data), one item (item, into the outline when
// one is given, the outline started first) or, with neither, the paths of every item of colour
// set 0 appended into the outline.
UInt16 VexStudioFunction(GraphicData* data, GraphicItemData* item, Outline* outline,
                         const void* graphic, UInt32 graphicSize, SInt16 colorSet, int scan);

// The header, with colorSet 0 or more the set's name, and with scan the colour scan of that
// set. 7 for damaged data or a format word other than 0, 18 for a set beyond the count.
UInt16 GetVexGraphicData(GraphicData* data, const UInt8* graphic, UInt32 graphicSize,
                         SInt16 colorSet, int scan);
// Reads the item after item->nextItem (the first when it is null) for the colour set (a set
// beyond the count reads set 0) and, with an outline, appends its path: the path builder's
// code. 7 when the item does not lie whole within the data.
UInt16 GetVexItemData(GraphicItemData* item, Outline* outline, const UInt8* graphic,
                      UInt32 graphicSize, UInt16 colorSet);

// Adds the item's fill colour (when filled) and frame colour (when framed) to the scan.
void BuildScanData(GraphicData* data, const GraphicItemData* item);
// Adds one colour's class bit to the scan, and 0x40000 for a colour of 35 or more.
void BuildVexMonoMask(GraphicData* data, UInt8 color);
// The colour class of a palette colour: itself up to 17, 1 for 18 and 19, c - 18 from 20 up.
UInt16 GraphicColorClass(UInt8 color);
