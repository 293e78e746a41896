#pragma once
// QuickDraw picture files as bitmaps. Reading a file makes its picture-data memento: the
// header (bounds of the picture's frame, depth -1, kind 244) followed by the file's picture,
// without the file's 512-byte header.

#include "GUI/MacVantrel/SBitmap.h"

class SPict : public SBitmap {
public:
    // Reads the file at once (ReadFile) and takes the kind 244 and the import settings when
    // given. Converting to pixels at once is not done yet: the flag is not read.
    SPict(const MFileSpec& file, UInt32 sourceValue, UInt16 category, SProgressCallback* callback,
          bool convert, ImportBitmapSpec* spec);
    ~SPict() override;

    // Makes the picture-data memento. A file too short to hold the picture's size and frame
    // (522 bytes), or whose frame is empty or wider or taller than 32767, is refused with
    // LException pictureDataErr; a read that ends early with eofErr.
    void ReadFile() override;
    // The bounds of the memento being read, else the object's bounds.
    void GetBounds(Rect& bounds) override;

    // The PICT check: the file's name into the buffer (64 bytes at least), answer 0. The bitmap
    // class has looked at the index, the file's existence and its type before.
    static SInt16 VerifyFile(char* name, UInt32* outValue, const MFileSpec& file, SInt32 index,
                             UInt16 category);
};
