/*
 * Keeps a desktop database for each volume in process memory and serves the PBDT calls from it.
 * PBDTGetPath comes first: it hands out the reference number that With and Open turn back into a
 * database for most other calls. PBDTDeleteSync goes by ioVRefNum instead and needs no open
 * number. Outcomes are both returned and stored in ioResult, and found data goes back through the
 * parameter block.
 */
#include "Platform/Icons/DesktopDatabase.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Icons/IconKinds.h"
#include "Platform/Icons/ThemeIcons.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr size_t kMaxComment = 200;

struct Application {
    OSType creator;
    std::string name;
    SInt32 dirID;
};

struct Database {
    // The key's order matters: PBDTGetIconInfoSync numbers a creator's icons by walking the map,
    // so by file type and then kind.
    std::map<std::tuple<OSType, OSType, UInt8>, std::vector<UInt8>> icons; // creator, type, kind
    // Newest first, as PBDTAddAPPLSync inserts at the front.
    std::vector<Application> applications;
    std::map<std::pair<SInt32, std::string>, std::string> comments;
};

std::map<SInt16, Database> sDatabases; // by volume
// A volume has at most one entry, because PBDTGetPath reuses the number it finds.
std::map<SInt16, SInt16> sOpen;        // reference number to volume
SInt16 sNextRefNum = 1;

// Reads a Pascal string: a length byte, then that many bytes without a terminator. Null gives the
// same name as an empty string.
std::string Name(ConstStringPtr name) {
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name + 1), name[0]) : "";
}

void SetName(StringPtr out, const std::string& name) {
    if (out == nullptr) return;
    // The length byte can't hold more than 255, so longer names are cut. The caller's buffer needs
    // room for the length byte and the name.
    out[0] = UInt8(std::min<size_t>(name.size(), 255));
    std::memcpy(out + 1, name.data(), out[0]);
}

Database* Open(DTPBPtr pb) {
    auto volume = sOpen.find(pb->ioDTRefNum);
    // Indexing creates an empty database on first use, and again when PBDTDeleteSync has removed
    // it under an open number.
    return volume != sOpen.end() ? &sDatabases[volume->second] : nullptr;
}

// Runs the body on the database of ioDTRefNum and records its result. A null block or an unknown
// number gives paramErr without running the body.
template <class Body> OSErr With(DTPBPtr pb, Body body) {
    Database* db = pb != nullptr ? Open(pb) : nullptr;
    OSErr err = db != nullptr ? body(*db) : OSErr(paramErr);
    if (pb != nullptr) pb->ioResult = err;
    return err;
}

OSErr CopyOut(DTPBPtr pb, const void* data, size_t size) {
    // Copies no more than the caller asked for, and a negative request counts as 0. With 256 bytes
    // stored and 100 asked for, 100 are copied, ioDTActCount is 100 and the answer is still noErr.
    const size_t copied = std::min<size_t>(size, size_t(std::max<SInt32>(pb->ioDTReqCount, 0)));
    if (pb->ioDTBuffer != nullptr) std::memcpy(pb->ioDTBuffer, data, copied);
    pb->ioDTActCount = SInt32(copied);
    return noErr;
}

} // namespace

OSErr PBDTGetPath(DTPBPtr pb) {
    Volume volume;
    VolumeTable& volumes = VolumeTable::Get();
    // A non-empty name takes precedence over ioVRefNum.
    const bool found = pb->ioNamePtr != nullptr && pb->ioNamePtr[0] > 0
                           ? volumes.ByName(Name(pb->ioNamePtr), volume)
                           : volumes.ByRefNum(pb->ioVRefNum, volume);
    if (!found) return pb->ioResult = nsvErr;
    // Opening a volume again gives the same number, so a single PBDTCloseDown ends it for all its
    // users.
    for (const auto& [refNum, vRefNum] : sOpen)
        if (vRefNum == volume.vRefNum) {
            pb->ioDTRefNum = refNum;
            return pb->ioResult = noErr;
        }
    pb->ioDTRefNum = sNextRefNum++;
    sOpen[pb->ioDTRefNum] = volume.vRefNum;
    return pb->ioResult = noErr;
}

OSErr PBDTCloseDown(DTPBPtr pb) {
    // Only the number goes; the database stays and is found again at the next PBDTGetPath.
    if (sOpen.erase(pb->ioDTRefNum) == 0) return pb->ioResult = paramErr;
    return pb->ioResult = noErr;
}

OSErr PBDTDeleteSync(DTPBPtr pb) {
    Volume volume;
    if (!VolumeTable::Get().ByRefNum(pb->ioVRefNum, volume)) return pb->ioResult = nsvErr;
    sDatabases.erase(volume.vRefNum);
    return pb->ioResult = noErr;
}

OSErr PBDTFlushSync(DTPBPtr pb) {
    // Nothing has to be written out, so this only checks the reference number.
    return With(pb, [](Database&) { return noErr; });
}

OSErr PBDTResetSync(DTPBPtr pb) {
    return With(pb, [](Database& db) {
        // Empties the contents while the reference number stays valid.
        db = Database();
        return noErr;
    });
}

OSErr PBDTGetInfoSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        size_t bytes = 0;
        // Counts icon data only, not applications or comments: icons of 256 and 64 bytes give a
        // length of 320 and an ioIndex of 2.
        for (const auto& icon : db.icons)
            bytes += icon.second.size();
        pb->ioVRefNum = sOpen[pb->ioDTRefNum];
        pb->ioDirID = 2;
        pb->ioDTLgLen = pb->ioDTPhyLen = SInt32(bytes);
        pb->ioIndex = SInt16(db.icons.size());
        return noErr;
    });
}

OSErr PBDTAddIconSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        if (pb->ioIconType < 1 || pb->ioIconType > IconKinds::kKindCount ||
            pb->ioDTBuffer == nullptr || pb->ioDTReqCount < 0)
            return OSErr(paramErr);
        // Replaces an icon with the same key. A count of 0 stores an empty icon, which
        // PBDTGetIconSync then finds instead of turning to the theme.
        db.icons[{pb->ioFileCreator, pb->ioFileType, pb->ioIconType}].assign(
            pb->ioDTBuffer, pb->ioDTBuffer + pb->ioDTReqCount);
        return noErr;
    });
}

OSErr PBDTGetIconSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        auto icon = db.icons.find({pb->ioFileCreator, pb->ioFileType, pb->ioIconType});
        if (icon != db.icons.end()) return CopyOut(pb, icon->second.data(), icon->second.size());
        std::vector<UInt8> data;
        // The fallback goes by file type and kind, without the creator. Its data isn't stored, so
        // PBDTGetIconInfoSync doesn't list it.
        if (!ThemeIcons::IconData(pb->ioFileType, pb->ioIconType, &data))
            return OSErr(afpItemNotFound);
        return CopyOut(pb, data.data(), data.size());
    });
}

OSErr PBDTGetIconInfoSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        SInt16 index = 0;
        for (const auto& [key, data] : db.icons) {
            // The creator test must stand first: || then skips the increment for other creators'
            // icons. With keys of creators A, B, B and ioIndex 2, A is passed over and the second
            // B is taken. An ioIndex below 1 matches nothing.
            if (std::get<0>(key) != pb->ioFileCreator || ++index != pb->ioIndex) continue;
            pb->ioFileType = std::get<1>(key);
            pb->ioIconType = std::get<2>(key);
            pb->ioDTActCount = SInt32(data.size());
            return noErr;
        }
        // The cast gives both returns the type OSErr, which the lambda's deduced return type
        // requires.
        return OSErr(afpItemNotFound);
    });
}

OSErr PBDTAddAPPLSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        const std::string name = Name(pb->ioNamePtr);
        // Dropping an equal entry first avoids duplicates and makes adding again a move to the
        // front: adding X, Y, X leaves X, Y.
        std::erase_if(db.applications, [&](const Application& a) {
            return a.creator == pb->ioFileCreator && a.name == name && a.dirID == pb->ioDirID;
        });
        db.applications.insert(db.applications.begin(), {pb->ioFileCreator, name, pb->ioDirID});
        return noErr;
    });
}

OSErr PBDTRemoveAPPLSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        const std::string name = Name(pb->ioNamePtr);
        const size_t removed = std::erase_if(db.applications, [&](const Application& a) {
            return a.creator == pb->ioFileCreator && a.name == name && a.dirID == pb->ioDirID;
        });
        return removed > 0 ? OSErr(noErr) : OSErr(afpItemNotFound);
    });
}

OSErr PBDTGetAPPLSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        SInt16 index = 0;
        for (const Application& a : db.applications) {
            // Counts as PBDTGetIconInfoSync does, so ioIndex 1 is the creator's latest addition.
            // Adding or removing between calls shifts the numbers.
            if (a.creator != pb->ioFileCreator || ++index != pb->ioIndex) continue;
            SetName(pb->ioNamePtr, a.name);
            pb->ioAPPLParID = a.dirID;
            return noErr;
        }
        return OSErr(afpItemNotFound);
    });
}

OSErr PBDTSetCommentSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        if (pb->ioDTBuffer == nullptr || pb->ioDTReqCount < 0) return OSErr(paramErr);
        // A longer comment is cut without an error: 250 bytes store 200. A count of 0 stores an
        // empty comment, which is found later, unlike a missing one.
        const size_t length = std::min<size_t>(size_t(pb->ioDTReqCount), kMaxComment);
        db.comments[{pb->ioDirID, Name(pb->ioNamePtr)}].assign(pb->ioDTBuffer, length);
        return noErr;
    });
}

OSErr PBDTRemoveCommentSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        return db.comments.erase({pb->ioDirID, Name(pb->ioNamePtr)}) > 0 ? OSErr(noErr)
                                                                         : OSErr(afpItemNotFound);
    });
}

OSErr PBDTGetCommentSync(DTPBPtr pb) {
    return With(pb, [pb](Database& db) {
        auto comment = db.comments.find({pb->ioDirID, Name(pb->ioNamePtr)});
        if (comment == db.comments.end()) return OSErr(afpItemNotFound);
        return CopyOut(pb, comment->second.data(), comment->second.size());
    });
}
