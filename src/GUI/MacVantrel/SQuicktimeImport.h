#pragma once
// Picture files that the platform's graphics importers read (BMP, GIF, TIFF, JPEG, PDF, PNG)
// as bitmaps. Reading a file makes its file-reference memento: a bare 96-byte header of kind
// 239 naming the file and giving the picture's size, read from the file without decoding it;
// the picture itself stays in the file.

#include "GUI/MacVantrel/SBitmap.h"

class SQuicktimeImport : public SBitmap {
public:
    // Reads the file at once (ReadFile) and takes the import settings when given; the category
    // is not read. Converting to pixels at once is not done yet: the flag is not read.
    SQuicktimeImport(const MFileSpec& file, UInt32 sourceValue, UInt16 category,
                     SProgressCallback* callback, bool convert, ImportBitmapSpec* spec);
    ~SQuicktimeImport() override;

    // Makes the file-reference memento. LException 7 when no importer reads the file (or it
    // is gone); an importer's error describing it is thrown as it comes.
    void ReadFile() override;

    // 18 for an index above 0, 12 when the file does not exist, else 0 with the file's name in
    // the buffer (64 bytes at least).
    static SInt16 VerifyFile(char* name, UInt32* outValue, const MFileSpec& file, SInt32 index,
                             UInt16 category);
};
