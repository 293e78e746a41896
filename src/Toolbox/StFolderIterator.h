#pragma once
// Reads the files of a folder one by one (folders are skipped), for the scripts menu.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

class StFolderIterator {
public:
    StFolderIterator(SInt16 vRefNum, SInt32 dirID) : mVRefNum(vRefNum), mDirID(dirID) {}

    // Fills the caller's record (and its name buffer, when it has one) with the next file;
    // false past the last.
    bool Next(HFileParam& pb);

private:
    SInt16 mVRefNum;
    SInt32 mDirID;
    SInt16 mIndex = 0;
};
