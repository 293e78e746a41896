#pragma once
// The picture import entry: the memento of a picture file, or the check of such a file, by
// the file's graphic category (200 EPS, 244 PICT; 239, 241, 242, 245 and 246 the formats the
// graphics importers read: BMP and GIF, TIFF, JPEG, PDF, PNG).

#include "Platform/Core/MacTypes.h"

class MFileSpec;

// Puts a new memento handle, which the caller owns, at *outHandle (the caller sets it to null
// before). 0 when a handle was put, 7 when none was (a category without a reader, or one whose
// reader is missing), 13 when memory ran out, 1 on another failure.
SInt16 VextypeImportLoad(char*** outHandle, const MFileSpec& file, UInt32 value, UInt16 category);

// The check of the category's reader: 0 usable (the file's name is in the buffer, NUL
// terminated), 2 the graphics importers are missing, 7 not a readable kind, 12 no such file,
// 13 out of memory, 18 no entry at that index (a file holds one), 1 another failure. The answer
// is also left in the drawing library's result word.
SInt16 VextypeImportVerify(char* name, UInt32* outValue, const MFileSpec& file, UInt16 category,
                           SInt16 index);
