#pragma once
// Picture files that the platform's graphics importers read (BMP, GIF, TIFF, JPEG, PDF, PNG)
// as bitmaps. Reading a file makes its file-reference memento: a bare 96-byte header of kind
// 239 naming the file and giving the picture's size, read from the file without decoding it;
// the picture itself stays in the file. Converting reads the file again and draws it into a
// world of the memento's bounds, keeping the world's pixels (PixelMementos.h).

#include "GUI/MacVantrel/SBitmap.h"

class SQuicktimeImport : public SBitmap {
public:
    // Reads the file at once (ReadFile) and takes the import settings when given; the category
    // is not read. With convert set, converts the new memento to pixels at once.
    SQuicktimeImport(const MFileSpec& file, UInt32 sourceValue, UInt16 category,
                     SProgressCallback* callback, bool convert, ImportBitmapSpec* spec);
    // Over a stored memento (spec.dataSize bytes), converted at once (ParseFile).
    SQuicktimeImport(char* data, ImportBitmapSpec& spec, SProgressCallback* callback);
    ~SQuicktimeImport() override;

    // Makes the file-reference memento. LException 7 when no importer reads the file (or it
    // is gone); an importer's error describing it is thrown as it comes; memFullErr for a
    // picture of more than kLargestPixelWorld pixels.
    void ReadFile() override;
    // Converts the memento being read into a pixel memento the object owns: the file it names
    // drawn by a new importer at the memento's bounds. LException pictureDataErr for a block
    // shorter than a header, 7 when no importer reads the file (or it is gone), the importer's
    // error when drawing fails, and the conversion's (PixelMementos.h).
    void ParseFile(DrawAbortProc abort) override;

    // 18 for an index above 0, 12 when the file does not exist, else 0 with the file's name in
    // the buffer (64 bytes at least).
    static SInt16 VerifyFile(char* name, UInt32* outValue, const MFileSpec& file, SInt32 index,
                             UInt16 category);
};
