/*
 * Turns a file into a relocatable record and back, with Contents as the unpacked form that the
 * three public calls work on. NewAlias gathers identity and paths from disk and has Store write
 * them into a fresh handle through Encode. ResolveAlias unpacks the handle with Decode, lets
 * Search pick a path, and calls Store again on the same handle when the item turned up elsewhere.
 * GetAliasInfo uses Decode alone and never looks at the disk, so it also answers for items that
 * are gone. No state is kept between calls; everything lives in the caller's handle.
 */
#include "Platform/Files/Aliases.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/Trash.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr UInt32 kMagic = FourCC("bmal");
constexpr size_t kHeader = sizeof(AliasRecord);
// 4 + 8 + 8 + 4 + 4 bytes. Encode's sequence of Put calls and Decode's offsets must both change
// with this number.
constexpr size_t kFixed = 28; // magic, device, inode, the two path lengths

struct Contents {
    UInt64 device = 0, inode = 0;
    std::string path, relative;
};

// Lowest byte first, so the record reads the same whatever the machine's byte order: 0x0102 in 4
// bytes becomes 02 01 00 00. Get is the inverse and starts from the last byte.
void Put(std::vector<UInt8>& out, UInt64 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(UInt8(value >> (8 * i)));
}

UInt64 Get(const UInt8* p, int bytes) {
    UInt64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

std::vector<UInt8> Encode(const Contents& c) {
    // The header stays zero here; Store fills in its fields once the bytes are in the handle.
    std::vector<UInt8> out(kHeader, 0);
    Put(out, kMagic, 4);
    Put(out, c.device, 8);
    Put(out, c.inode, 8);
    Put(out, c.path.size(), 4);
    Put(out, c.relative.size(), 4);
    out.insert(out.end(), c.path.begin(), c.path.end());
    out.insert(out.end(), c.relative.begin(), c.relative.end());
    return out;
}

// Accepts a record only if its sizes agree exactly, so no read below goes past the handle. On
// paramErr the contents may be partly filled and must not be used.
OSErr Decode(AliasHandle alias, Contents& c) {
    Handle h = reinterpret_cast<Handle>(alias);
    Size size = GetHandleSize(h);
    if (size < Size(kHeader + kFixed) || (**alias).aliasSize != size) return paramErr;
    const UInt8* p = reinterpret_cast<const UInt8*>(*h) + kHeader;
    if (Get(p, 4) != kMagic) return paramErr;
    c.device = Get(p + 4, 8);
    c.inode = Get(p + 12, 8);
    UInt64 pathLength = Get(p + 20, 4), relativeLength = Get(p + 24, 4);
    // The lengths are 32-bit values held in 64 bits, so the sum cannot wrap. A path of 10 bytes
    // and a relative path of 5 need a handle of exactly kHeader + 43 bytes. Refusing an empty path
    // also makes the look at path[0] valid.
    if (kHeader + kFixed + pathLength + relativeLength != UInt64(size) || pathLength == 0)
        return paramErr;
    const char* text = reinterpret_cast<const char*>(p + kFixed);
    c.path.assign(text, pathLength);
    c.relative.assign(text + pathLength, relativeLength);
    return c.path[0] == '/' ? OSErr(noErr) : OSErr(paramErr);
}

OSErr Store(const Contents& c, OSType userType, AliasHandle alias) {
    std::vector<UInt8> bytes = Encode(c);
    // aliasSize is 16 bits wide, so a longer record could not state its own size. The check comes
    // before the handle is touched, which leaves an existing record whole.
    if (bytes.size() > 0xFFFF) return paramErr;
    Handle h = reinterpret_cast<Handle>(alias);
    SetHandleSize(h, Size(bytes.size()));
    if (OSErr err = MemError()) return err;
    // Resizing may move the block, so *h is read only now. The copy brings a zeroed header with
    // it, so the header fields have to be set after it.
    std::memcpy(*h, bytes.data(), bytes.size());
    (**alias).userType = userType;
    (**alias).aliasSize = UInt16(bytes.size());
    return noErr;
}

// Climbs from the folder until it holds the path, adding one "../" per step. From /a/b to /a/c/f:
// /a/b does not hold it, /a does, giving "../c/f". The root already ends in its slash, so only one
// character is cut there.
std::string Relative(const std::string& fromFolder, const std::string& path) {
    std::string up, base = fromFolder;
    while (!PathNames::IsWithin(path, base)) {
        up += "../";
        base = PathNames::Parent(base);
    }
    std::string rest = path.substr(base == "/" ? 1 : base.size() + 1);
    return up + rest;
}

// False for a null file, one that cannot be located, or a volume's root, which has no enclosing
// folder; the callers then go on without a relative path.
bool FolderOf(const FSSpec* file, std::string& folder) {
    Location where;
    if (file == nullptr || Locations::Locate(*file, where) != noErr || where.isRoot) return false;
    folder = where.folder;
    return true;
}

// lstat looks at a symbolic link itself, so a link counts as existing even when its target does
// not.
bool Exists(const std::string& path, struct stat& st) {
    return ::lstat(path.c_str(), &st) == 0;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Looks through one folder only, without descending. Device and inode must both match, since inode
// numbers repeat between devices.
bool FindInode(const std::string& folder, const Contents& c, std::string& found) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string path = PathNames::Join(folder, entry->d_name);
        struct stat st;
        if (Exists(path, st) && UInt64(st.st_ino) == c.inode && UInt64(st.st_dev) == c.device) {
            found = path;
            return true;
        }
    }
    return false;
}

// Where the item is now; changed when that is not the recorded path.
bool Search(const FSSpec* fromFile, const Contents& c, std::string& found, bool& changed) {
    struct stat st;
    changed = false;
    found = c.path;
    if (Exists(found, st)) return true;
    // Set before the fallbacks, so a hit in any of them reports a change.
    changed = true;
    std::string fromFolder;
    if (!c.relative.empty() && FolderOf(fromFile, fromFolder)) {
        found = PathNames::Absolute(PathNames::Join(fromFolder, c.relative));
        if (Exists(found, st)) return true;
    }
    if (FindInode(PathNames::Parent(c.path), c, found)) return true;
    std::string trash;
    // The old path picks the volume, because a lookup by inode only makes sense on the device the
    // item was on.
    Volume volume = VolumeTable::Get().Containing(c.path);
    return Trash::FilesFolder(volume.vRefNum, false, trash) == noErr && FindInode(trash, c, found);
}

} // namespace

OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias) {
    if (target == nullptr || alias == nullptr) return paramErr;
    *alias = nullptr;
    Location where;
    if (OSErr err = Locations::Locate(*target, where)) return err;
    struct stat st;
    if (!where.exists || !Exists(where.path, st)) return fnfErr;
    Contents c{UInt64(st.st_dev), UInt64(st.st_ino), where.path, {}};
    std::string fromFolder;
    if (FolderOf(fromFile, fromFolder)) c.relative = Relative(fromFolder, where.path);
    // Starts empty; Store grows it to the record's size. The caller owns the handle once it is
    // returned, and until then a failure has to dispose of it here.
    AliasHandle made = reinterpret_cast<AliasHandle>(NewHandle(0));
    if (made == nullptr) return MemError();
    if (OSErr err = Store(c, 0, made)) {
        DisposeHandle(reinterpret_cast<Handle>(made));
        return err;
    }
    *alias = made;
    return noErr;
}

OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged) {
    if (alias == nullptr || *alias == nullptr || target == nullptr) return paramErr;
    if (wasChanged != nullptr) *wasChanged = false;
    Contents c;
    if (OSErr err = Decode(alias, c)) return err;
    std::string found;
    bool changed = false;
    if (!Search(fromFile, c, found, changed)) return fnfErr;
    Location where;
    if (OSErr err = Locations::LocatePath(found, where)) return err;
    if (!where.exists) return fnfErr;
    where.FillSpec(*target);
    // The record is rewritten with the item's present path, so the next resolve finds it at the
    // first try while it stays there. userType is passed by value, read before Store overwrites
    // the header.
    if (changed) {
        struct stat st;
        Exists(where.path, st);
        Contents now{UInt64(st.st_dev), UInt64(st.st_ino), where.path, {}};
        std::string fromFolder;
        if (FolderOf(fromFile, fromFolder)) now.relative = Relative(fromFolder, where.path);
        if (OSErr err = Store(now, (**alias).userType, alias)) return err;
        if (wasChanged != nullptr) *wasChanged = true;
    }
    return noErr;
}

OSErr GetAliasInfo(AliasHandle alias, SInt16 index, Str63 theString) {
    if (alias == nullptr || *alias == nullptr || theString == nullptr) return paramErr;
    // Emptied first, so each later error leaves a valid string of length zero.
    theString[0] = 0;
    if (index != asiAliasName && index != asiParentName) return paramErr;
    Contents c;
    if (OSErr err = Decode(alias, c)) return err;
    std::string path = c.path;
    if (index == asiParentName) path = PathNames::Parent(path);
    const std::string::size_type slash = path.rfind('/');
    // Decode guarantees a leading slash, so one is found in the item's path. Converting before the
    // cut to 63 makes the limit count Mac characters, not UTF-8 bytes.
    std::string name = UTF8ToMacRoman(path.substr(slash + 1));
    // On disk a colon stands where the Mac name has a slash: /Docs/a:b gives "a/b".
    for (char& ch : name)
        if (ch == ':') ch = '/';
    theString[0] = UInt8(std::min<size_t>(name.size(), 63));
    std::memcpy(theString + 1, name.data(), theString[0]);
    return noErr;
}
