#pragma once
// A folder named by volume and directory ID. Failures throw LException with the File
// Manager's result.

#include "Platform/Core/MacTypes.h"

class MFolder {
public:
    // The default volume and folder.
    MFolder();
    // The special folder of the type on the volume (Platform/Files/Folders.h), made when
    // create is set and it is missing.
    MFolder(OSType folderType, SInt16 vRefNum, unsigned char create);

    SInt16 Volume() const { return mVRefNum; }
    SInt32 Directory() const { return mDirID; }

    static void CheckOSErr(OSErr err);

private:
    SInt16 mVRefNum = 0;
    SInt32 mDirID = 0;
};
