/*
 * Collects what the disk, the sidecar and the open-fork table know about one item into a single
 * record, and converts dates and file numbers to their Mac form. Of clears the record, takes the
 * shared facts from stat, then hands over to FolderFacts or FileFacts by the item's kind. MacTime
 * and UnixTime are a pair that callers use to read and write dates.
 */
#include "Platform/Files/CatalogFacts.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FinderInfo.h"
#include "Platform/Files/FolderListing.h"
#include "Platform/Files/ForkTable.h"
#include "Platform/Files/Sidecar.h"
#include "Platform/Files/Trash.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace {

// Seconds from 1 January 1904 to 1 January 1970.
constexpr SInt64 kMacEpochOffset = 2082844800;

// Seconds east of GMT at that very moment, daylight saving included; 0 when the time cannot be
// broken down.
SInt64 LocalOffset(SInt64 unixTime) {
    std::time_t t = std::time_t(unixTime);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

void FolderFacts(const Location& where, const struct stat& st, CatalogFacts& facts) {
    facts.isFolder = true;
    SInt16 vRefNum = 0;
    // Also registers the folder in the catalog, so the ID reported here can be passed to later
    // calls.
    Catalog::Get().FolderID(where.path, vRefNum, facts.ownID);
    UInt32 count = 0;
    FolderListing::Get().Count(where.path, count);
    // The field has 16 bits; a folder with 70000 entries reports 65535 instead of wrapping to
    // 4464.
    facts.entries = UInt16(std::min<UInt32>(count, 0xFFFF));
    facts.locked = (st.st_mode & S_IWUSR) == 0;
}

void FileFacts(const Location& where, const struct stat& st, CatalogFacts& facts) {
    facts.ownID = CatalogFacts::FileNumber(UInt64(st.st_ino));
    facts.dataLength = SInt64(st.st_size);
    // st_blocks counts units of 512 bytes, whatever the file system's own block size.
    facts.dataPhysical = SInt64(st.st_blocks) * 512;
    facts.locked = (st.st_mode & S_IWUSR) == 0;
    // A file's creation date is the one its sidecar keeps; without one, its inode's change.
    SInt64 created = SInt64(st.st_ctim.tv_sec);
    if (Sidecar::GetInfo(where.path, facts.info, facts.extended, &facts.rsrcLength, &created) !=
        noErr) {
        // Start from blank information, so that type and creator come from the file's extension
        // alone.
        facts.info = FInfo{};
        facts.extended = FXInfo{};
        facts.rsrcLength = 0;
        ExtensionTypes::Get().Lookup(where.diskName, facts.info.fdType, facts.info.fdCreator);
    }
    facts.created = CatalogFacts::MacTime(created);
    ForkTable::Get().OpenForks(where.path, facts.dataOpen, facts.rsrcOpen);
    SInt32 putAway = 0;
    if (Trash::PutAwayFolder(where, putAway) == noErr) facts.extended.fdPutAway = putAway;
}

} // namespace

OSErr CatalogFacts::Of(const Location& where, CatalogFacts& facts) {
    facts = CatalogFacts{};
    struct stat st;
    if (::stat(where.path.c_str(), &st) != 0) return FileErrors::FromErrno(errno);
    facts.parID = where.parID;
    facts.created = MacTime(SInt64(st.st_ctim.tv_sec));
    facts.modified = MacTime(SInt64(st.st_mtim.tv_sec));
    if (S_ISDIR(st.st_mode))
        FolderFacts(where, st, facts);
    else
        FileFacts(where, st, facts);
    // Added last because FileFacts replaces the information as a whole; with |= the flags it found
    // are kept.
    facts.info.fdFlags |= FinderInfo::FlagsOfItem(where);
    return noErr;
}

// Mac dates are local time. At an offset of one hour, Unix time 0 becomes 2082844800 + 3600 =
// 2082848400. Dates outside the unsigned 32-bit range stop at its ends.
UInt32 CatalogFacts::MacTime(SInt64 unixTime) {
    SInt64 mac = unixTime + kMacEpochOffset + LocalOffset(unixTime);
    return UInt32(std::clamp<SInt64>(mac, 0, 0xFFFFFFFF));
}

SInt64 CatalogFacts::UnixTime(UInt32 macTime) {
    // Local time read as if it were GMT, close enough to look up the offset: 2082848400 gives
    // 3600, and taking off one hour gives 0.
    SInt64 guess = SInt64(macTime) - kMacEpochOffset;
    return guess - LocalOffset(guess);
}

SInt32 CatalogFacts::FileNumber(UInt64 inode) {
    // Larger inodes are folded into 31 bits: 0x80000005 is XORed with 1 and masked, giving 4. Two
    // files can therefore share a number.
    return inode <= 0x7FFFFFFF ? SInt32(inode) : SInt32((inode ^ (inode >> 31)) & 0x7FFFFFFF);
}
