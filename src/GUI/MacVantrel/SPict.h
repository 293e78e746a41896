#pragma once
// QuickDraw picture files as bitmaps. Reading a file makes its picture-data memento: the
// header (bounds of the picture's frame, depth -1, kind 244) followed by the file's picture,
// without the file's 512-byte header. Converting plays the picture into a world of its bounds
// and keeps the world's pixels (PixelMementos.h).

#include "GUI/MacVantrel/SBitmap.h"

class SPict : public SBitmap {
public:
    // Reads the file at once (ReadFile) and takes the kind 244 and the import settings when
    // given; with convert set, converts the new memento to pixels at once.
    SPict(const MFileSpec& file, UInt32 sourceValue, UInt16 category, SProgressCallback* callback,
          bool convert, ImportBitmapSpec* spec);
    // Over a stored memento (spec.dataSize bytes), converted at once (ParseFile).
    SPict(char* data, ImportBitmapSpec& spec, SProgressCallback* callback);
    ~SPict() override;

    // Makes the picture-data memento. A file too short to hold the picture's size and frame
    // (522 bytes), or whose frame is empty or wider or taller than 32767, is refused with
    // LException pictureDataErr; a frame of more than kLargestPixelWorld pixels with memFullErr
    // before the file is read; a read that ends early with eofErr.
    void ReadFile() override;
    // Converts a picture-data memento being read into a pixel memento the object owns, playing
    // the picture through colour matching from the bitmaps' default profile when there is one.
    // A memento that holds pixels already is kept as it is. Never throws: a failure (a block
    // shorter than its header, pixel rows or picture's size ask for, a picture that does not
    // play whole, memory) is logged and the object keeps the memento it was reading.
    void ParseFile(DrawAbortProc abort) override;
    // The bounds of the memento being read, else the object's bounds.
    void GetBounds(Rect& bounds) override;

    // The PICT check: the file's name into the buffer (64 bytes at least), answer 0. The bitmap
    // class has looked at the index, the file's existence and its type before.
    static SInt16 VerifyFile(char* name, UInt32* outValue, const MFileSpec& file, SInt32 index,
                             UInt16 category);
};
