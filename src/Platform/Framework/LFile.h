#pragma once
// A file of the framework: for now only its file specification, which a document keeps for the
// file it was read from or saved to.

#include "Platform/Files/FileRecords.h"

class LFile {
public:
    LFile() = default;
    explicit LFile(const FSSpec& file) : mFileSpec(file) {}
    virtual ~LFile() = default;

    void GetSpecifier(FSSpec& outFile) const { outFile = mFileSpec; }
    void SetSpecifier(const FSSpec& file) { mFileSpec = file; }

    // The same volume, parent folder and name, the name compared byte by byte with its length
    // byte (so the comparison is case-sensitive).
    static bool EqualFileSpec(const FSSpec& a, const FSSpec& b);

private:
    FSSpec mFileSpec = {};
};
