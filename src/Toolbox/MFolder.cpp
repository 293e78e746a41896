#include "Toolbox/MFolder.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"

MFolder::MFolder() {
    CheckOSErr(HGetVol(nullptr, &mVRefNum, &mDirID));
}

MFolder::MFolder(OSType folderType, SInt16 vRefNum, unsigned char create) {
    CheckOSErr(FindFolder(vRefNum, folderType, create, &mVRefNum, &mDirID));
}

void MFolder::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}
