#pragma once
// The format-independent description of a graphic, and the queries of any graphic's data and
// colour class. A graphic is a movable block in one of the stored formats: the library's own
// vector format, the second vector format (210 to 225) or a bitmap (200, 226 to 252).

#include "Platform/Core/MacTypes.h"

// The description a format's reader fills. Stored and copied as one 84-byte block.
struct GraphicData {
    UInt16 width;
    UInt16 height;
    SInt16 itemCount;
    UInt16 colorSetCount;
    SInt16 secondCount;    // the header's second count byte (0 for a bitmap)
    char colorSetName[70]; // the requested colour set's name, at most 63 characters and a NUL
    UInt32 colorUse;       // bit k: colour class k is used; 0x40000: a colour of 35 or more
};

static_assert(sizeof(GraphicData) == 84);

// One item of a graphic as its format's reader gives it, for the colour set asked for.
struct GraphicItemData {
    UInt16 itemFlags;  // 1 filled, 2 framed, 4 closed (the outline's attribute byte)
    SInt16 frameWidth; // the stored frame width times 16
    UInt8 fillColor;   // palette colours of the set
    UInt8 frameColor;
    const UInt8* nextItem; // the item that follows; null before the first is read
};

// The bitmap reader's description of a bitmap graphic; opaque to the vector formats.
struct ImportBitmap;

// The reader of the bitmap formats' data, which the bitmap drawing installs (null until then).
using BitmapGraphicDataProc = UInt16 (*)(ImportBitmap* bitmap, GraphicData* data,
                                         const void* graphic, UInt32 graphicSize, UInt16 format,
                                         SInt16 colorSet, UInt8 scan);
extern BitmapGraphicDataProc installedBitmapGraphicData;

// The data of a bitmap graphic (formats 200 and 226 to 252) through the installed reader; 7
// while none is installed, so that a bitmap is never taken as read.
UInt16 GetBitmapGraphicData(ImportBitmap* bitmap, GraphicData* data, const void* graphic,
                            UInt32 graphicSize, UInt16 format, SInt16 colorSet, UInt8 scan);

// The graphic's data for the colour set (-1: the header only), with the colour scan when scan
// is set. 13 when the block cannot be locked (a null handle too), 7 when the graphic's format
// has no reader (the bitmap formats 200 and 226 to 252 until their reader is installed); the
// reader's own code otherwise. The code is also left in theResult. The block's state is put back
// afterwards.
UInt16 GetGraphicData(ImportBitmap* bitmap, GraphicData* data, Handle graphic, UInt16 format,
                      SInt16 colorSet, UInt8 scan);

// The colour class of a graphic: -10 to -3 for the indexed bitmap formats (226 to 237), 42 for
// a vector graphic that uses no colour class from 2 to 16, 43 for the direct-colour bitmaps,
// else 41 (vector formats) or 43 (bitmap formats).
SInt16 GetGraphicClass(Handle graphic, UInt16 format);

// 1 when the shorter side is less than an eighth of the longer.
UInt8 TestGraphicThin(const GraphicData* data);

// GetGraphicData within the entry frame, the description copied out whole.
UInt16 VextypeGetGraphicData(GraphicData* data, Handle graphic, UInt16 format, SInt16 colorSet,
                             UInt8 scan);

// Sets the colouring-book mode of the polylist drawing (bColoringBook).
UInt16 VextypeSetColoringBook(UInt8 flag);
// Graphics have no metafile form here: within the entry frame, 0, with no picture handed out
// (the picture and its size, where given, are cleared).
UInt16 VextypeGraphicMetafile(Handle* picture, UInt16* pictureSize, Handle graphic, Rect* bounds);
