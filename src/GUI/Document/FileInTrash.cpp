/*
 * Climbs from the file's parent folder through the catalog until it meets the volume's Trash
 * folder or passes the root.
 */
#include "GUI/Document/FileInTrash.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"

namespace {

// The folder above the root folder.
constexpr SInt32 kAboveRoot = 1;

bool NotThere(OSErr err) {
    return err == afpAccessDenied || err == fnfErr;
}

} // namespace

bool FileInTrash(const FSSpec& file) {
    SInt16 trashVolume = 0;
    SInt32 trash = 0;
    OSErr err = FindFolder(file.vRefNum, kTrashFolderType, false, &trashVolume, &trash);
    if (NotThere(err)) return false;
    LException::ThrowIfOSErr(err);
    if (trashVolume != file.vRefNum) return false;
    // With Trash 20, a file in folder 30 inside it compares 30, then the parent 20, and answers
    // true; a parent of 1 ends the climb.
    for (SInt32 folder = file.parID; folder != kAboveRoot;) {
        if (folder == trash) return true;
        CInfoPBRec pb = {};
        Str255 name = {0};
        pb.dirInfo.ioNamePtr = name;
        pb.dirInfo.ioVRefNum = file.vRefNum;
        // Index -1 looks up the folder by ioDrDirID alone; the name is only output.
        pb.dirInfo.ioFDirIndex = -1;
        pb.dirInfo.ioDrDirID = folder;
        err = PBGetCatInfoSync(&pb);
        if (NotThere(err)) return false;
        LException::ThrowIfOSErr(err);
        folder = pb.dirInfo.ioDrParID;
    }
    return false;
}

void ZoomWindowToTrash(LWindow*) {}
