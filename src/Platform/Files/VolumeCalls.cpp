// The volume calls: what a mounted volume is, and the default volume and folder.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/CatalogFacts.h"
#include "Platform/Files/FileRefs.h"
#include "Platform/Files/FolderListing.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

constexpr UInt16 kSignatureHFSPlus = 0x482B; // 'H+'

// Stores a Pascal string: byte 0 holds the length and the characters follow, so "Computer" becomes
// 8 and its eight bytes. The length is capped at 255, the most one byte can count, and the target
// needs room for it all. A null target is skipped, so callers can pass an optional name pointer
// unchecked.
void PutName(StringPtr target, const std::string& name) {
    if (target == nullptr) return;
    target[0] = UInt8(std::min<size_t>(name.size(), 255));
    std::memcpy(target + 1, name.data(), target[0]);
}

// Resolves the volume a parameter block asks for. A positive index counts from 1 through a freshly
// read mount list, a negative index looks up a non-empty name, and anything else, including a
// negative index without a name, goes by reference number.
bool Choose(const HVolumeParam& v, Volume& volume) {
    VolumeTable& table = VolumeTable::Get();
    if (v.ioVolIndex > 0) {
        std::vector<Volume> mounted = table.Mounted();
        if (size_t(v.ioVolIndex) > mounted.size()) return false;
        volume = mounted[size_t(v.ioVolIndex) - 1];
        return true;
    }
    if (v.ioVolIndex < 0 && v.ioNamePtr != nullptr && v.ioNamePtr[0] != 0) {
        std::string name = Locations::NameOf(v.ioNamePtr);
        // The name may arrive with its path separator, as in "Disc:", while the table is searched
        // for "Disc".
        if (!name.empty() && name.back() == ':') name.pop_back();
        return table.ByName(name, volume);
    }
    SInt16 vRefNum = v.ioVRefNum;
    SInt32 dirID = 0;
    // Reference number 0 stands for the default volume: DefaultFolder replaces vRefNum, and the
    // folder it also yields goes unused here.
    if (vRefNum == 0 && Catalog::Get().DefaultFolder(vRefNum, dirID) != noErr) return false;
    return table.ByRefNum(vRefNum, volume);
}

// Saturates instead of wrapping: 70,000 becomes 65,535, where a plain cast would give 4,464.
UInt16 Clamp16(UInt64 value) {
    return UInt16(std::min<UInt64>(value, 0xFFFF));
}

void Describe(const Volume& volume, HVolumeParam& v) {
    struct stat st {};
    ::stat(volume.mountPoint.c_str(), &st);
    struct statvfs fs {};
    ::statvfs(volume.mountPoint.c_str(), &fs);
    UInt32 count = 0;
    FolderListing::Get().Count(volume.mountPoint, count);
    // Block counts are 16-bit: the block size grows until the volume's blocks fit.
    UInt64 blockSize = std::max<UInt64>(fs.f_frsize, 512), blocks = fs.f_blocks, free = fs.f_bavail;
    // With 4096-byte blocks a 100 GiB volume has 26,214,400 of them; nine doublings give 2 MiB
    // blocks and a count of 51,200. The free count is halved alongside to stay in the same unit.
    // The size stops growing at 0x80000000 so that it fits 32 bits.
    while (blocks > 0xFFFF && blockSize < 0x80000000u) {
        blockSize *= 2;
        blocks /= 2;
        free /= 2;
    }
    v.ioVRefNum = volume.vRefNum;
    v.ioVCrDate = CatalogFacts::MacTime(SInt64(st.st_ctim.tv_sec));
    v.ioVLsMod = CatalogFacts::MacTime(SInt64(st.st_mtim.tv_sec));
    v.ioVAtrb = volume.readOnly ? kVolumeSoftwareLockMask : 0;
    v.ioVNmFls = Clamp16(count);
    v.ioVNmAlBlks = Clamp16(blocks);
    v.ioVAlBlkSiz = UInt32(blockSize);
    v.ioVClpSiz = UInt32(blockSize);
    v.ioVFrBlk = Clamp16(free);
    v.ioVSigWord = kSignatureHFSPlus;
    v.ioVDRefNum = volume.vRefNum;
    v.ioVFSID = 0;
    v.ioVFilCnt = v.ioVDirCnt = 0;
    std::memset(v.ioVFndrInfo, 0, sizeof v.ioVFndrInfo);
    PutName(v.ioNamePtr, volume.name);
}

} // namespace

OSErr PBHGetVInfoSync(HParmBlkPtr pb) {
    if (pb == nullptr) return paramErr;
    HVolumeParam& v = pb->volumeParam;
    Volume volume;
    OSErr err = Choose(v, volume) ? OSErr(noErr) : OSErr(nsvErr);
    if (err == noErr) Describe(volume, v);
    v.ioResult = err;
    return err;
}

OSErr FSGetVolumeInfo(FSVolumeRefNum volumeRefNum, ItemCount volumeIndex,
                      FSVolumeRefNum* actualVolume, FSVolumeInfoBitmap whichInfo, FSVolumeInfo*,
                      HFSUniStr255* volumeName, FSRef* rootDirectory) {
    // Any request for info fields is refused, so the info pointer can stay unnamed and unread.
    if (whichInfo != kFSVolInfoNone) return paramErr;
    VolumeTable& table = VolumeTable::Get();
    Volume volume;
    // A positive index wins over the reference number. Unlike in Choose, reference number 0 is not
    // turned into the default volume.
    if (volumeIndex > 0) {
        const std::vector<Volume> mounted = table.Mounted();
        if (volumeIndex > mounted.size()) return nsvErr;
        volume = mounted[volumeIndex - 1];
    } else if (!table.ByRefNum(volumeRefNum, volume)) {
        return nsvErr;
    }
    if (actualVolume != nullptr) *actualVolume = volume.vRefNum;
    if (volumeName != nullptr) {
        // Every Mac Roman character is one UTF-16 unit.
        volumeName->length = UInt16(std::min<size_t>(volume.name.size(), 255));
        for (UInt16 i = 0; i < volumeName->length; ++i)
            volumeName->unicode[i] = UniChar(MacRomanToUnicode(UInt8(volume.name[i])));
    }
    if (rootDirectory != nullptr) FileRefs::Make(volume.mountPoint, *rootDirectory);
    return noErr;
}

OSErr PBHGetVolParmsSync(HParmBlkPtr pb) {
    if (pb == nullptr) return paramErr;
    HIOParam& io = pb->ioParam;
    Volume volume;
    SInt16 vRefNum = io.ioVRefNum;
    SInt32 dirID = 0;
    // Each later step runs only while err is still noErr, so the first failure is the one returned
    // and stored in ioResult.
    OSErr err = noErr;
    if (vRefNum == 0) err = Catalog::Get().DefaultFolder(vRefNum, dirID);
    if (err == noErr && !VolumeTable::Get().ByRefNum(vRefNum, volume)) err = nsvErr;
    if (err == noErr && (io.ioBuffer == nullptr || io.ioReqCount < 0)) err = paramErr;
    if (err == noErr) {
        GetVolParmsInfoBuffer parms{};
        parms.vMVersion = 4;
        parms.vMMaxNameLength = 255;
        // A network volume names its server; the number stands for it.
        if (volume.network) parms.vMServerAdr = -SInt32(volume.vRefNum);
        // A request shorter than the structure gets just its leading bytes, and ioActCount reports
        // how many were copied.
        size_t count = std::min(size_t(io.ioReqCount), sizeof parms);
        std::memcpy(io.ioBuffer, &parms, count);
        io.ioActCount = SInt32(count);
    }
    io.ioResult = err;
    return err;
}

OSErr HGetVol(StringPtr volName, SInt16* vRefNum, SInt32* dirID) {
    SInt16 volume = 0;
    SInt32 folder = 0;
    // On failure the outputs keep their old contents.
    if (OSErr err = Catalog::Get().DefaultFolder(volume, folder)) return err;
    if (vRefNum != nullptr) *vRefNum = volume;
    if (dirID != nullptr) *dirID = folder;
    Volume v;
    if (volName != nullptr && VolumeTable::Get().ByRefNum(volume, v)) PutName(volName, v.name);
    return noErr;
}

// A non-empty name takes precedence over vRefNum, while dirID is passed on either way. An unknown
// name returns before the default folder is touched.
OSErr HSetVol(ConstStr63Param volName, SInt16 vRefNum, SInt32 dirID) {
    if (volName != nullptr && volName[0] != 0) {
        std::string name = Locations::NameOf(volName);
        if (!name.empty() && name.back() == ':') name.pop_back();
        Volume volume;
        if (!VolumeTable::Get().ByName(name, volume)) return nsvErr;
        vRefNum = volume.vRefNum;
    }
    return Catalog::Get().SetDefaultFolder(vRefNum, dirID);
}
