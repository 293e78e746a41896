/*
 * Copies a file in steps whose order matters: catalogue facts are read, the file is created, its
 * forks are filled, and the dates are set last, since writing would change them. The folder test
 * climbs from parent to parent by directory ID. File system errors in copying leave as exceptions,
 * and StFork closes the open forks on the way out.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/PictureFileCopy.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>

namespace {

constexpr SInt32 kBlockSize = 4096;
constexpr SInt32 kAboveTheRoot = 1;
// Deeper than any folder tree the file system holds; ends a walk through a damaged one.
constexpr int kDeepestFolder = 256;

// Closes the fork when it goes.
class StFork {
public:
    StFork() = default;
    ~StFork() {
        // Zero means that no fork was opened.
        if (mRefNum != 0) FSClose(mRefNum);
    }
    StFork(const StFork&) = delete;
    StFork& operator=(const StFork&) = delete;
    // Lets &fork be passed straight to the open calls, which store the reference number there.
    SInt16* operator&() { return &mRefNum; }
    SInt16 Get() const { return mRefNum; }

private:
    SInt16 mRefNum = 0;
};

using OpenFork = OSErr (*)(const FSSpec*, SInt8, SInt16*);

void CopyFork(const FSSpec& source, const FSSpec& destination, OpenFork open) {
    StFork in, out;
    LException::ThrowIfOSErr(open(&source, fsRdPerm, &in));
    LException::ThrowIfOSErr(open(&destination, fsWrPerm, &out));
    char block[kBlockSize];
    for (;;) {
        SInt32 count = kBlockSize;
        const OSErr read = FSRead(in.Get(), &count, block);
        if (read != noErr && read != eofErr) LException::Throw(read);
        // The last block comes together with eofErr and must still be written: 10000 bytes arrive
        // as 4096, 4096 and 1808.
        if (count > 0) {
            SInt32 written = count;
            LException::ThrowIfOSErr(FSWrite(out.Get(), &written, block));
        }
        if (read == eofErr || count < kBlockSize) break;
    }
}

void CatInfo(const FSSpec& file, CInfoPBRec& pb, Str255 name) {
    pb = CInfoPBRec{};
    std::memcpy(name, file.name, std::size_t(file.name[0]) + 1);
    // The block keeps only a pointer, so the caller's name buffer must live as long as pb is used.
    pb.hFileInfo.ioNamePtr = name;
    pb.hFileInfo.ioVRefNum = file.vRefNum;
    pb.hFileInfo.ioDirID = file.parID;
    LException::ThrowIfOSErr(PBGetCatInfoSync(&pb));
}

} // namespace

namespace PictureFileCopy {

void Copy(const FSSpec& source, const FSSpec& destination) {
    CInfoPBRec from;
    Str255 fromName;
    CatInfo(source, from, fromName);
    const FInfo& info = from.hFileInfo.ioFlFndrInfo;
    LException::ThrowIfOSErr(FSpCreate(&destination, info.fdCreator, info.fdType, smSystemScript));
    CopyFork(source, destination, FSpOpenDF);
    if (from.hFileInfo.ioFlRLgLen > 0) CopyFork(source, destination, FSpOpenRF);
    CInfoPBRec to;
    Str255 toName;
    CatInfo(destination, to, toName);
    // The catalogue call returned the file's own ID in this field; setting the information needs
    // the parent folder again.
    to.hFileInfo.ioDirID = destination.parID;
    to.hFileInfo.ioFlCrDat = from.hFileInfo.ioFlCrDat;
    to.hFileInfo.ioFlMdDat = from.hFileInfo.ioFlMdDat;
    LException::ThrowIfOSErr(PBSetCatInfoSync(&to));
}

bool LiesInside(const FSSpec& file, const FSSpec& folder) {
    // Directory IDs are unique only within one volume.
    if (file.vRefNum != folder.vRefNum) return false;
    const SInt32 folderID = MFileSpec(folder).GetDirID();
    FSSpec walk = file;
    for (int depth = 0; depth < kDeepestFolder && walk.parID != kAboveTheRoot; ++depth) {
        // A file in folder 40, itself in folder 30 under the root, compares 40, 30 and then 2, and
        // stops at 1. The folder itself does not count as inside.
        if (walk.parID == folderID) return true;
        FSSpec parent;
        // With no name given, the result describes the directory itself, whose parID is the next
        // folder up.
        if (FSMakeFSSpec(walk.vRefNum, walk.parID, nullptr, &parent) != noErr) return false;
        walk = parent;
    }
    return false;
}

} // namespace PictureFileCopy
