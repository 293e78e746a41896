/*
 * Fills the record from up to three File Manager calls: the catalogue gives the kind and the
 * item's FSSpec, the Finder information gives type and creator through that FSSpec, and the POSIX
 * path gives the extension. A call that fails ends the work, and its error is the answer.
 */
#include "Platform/Navigation/LaunchServices.h"

#include "Platform/Files/Files.h"

#include <vector>

OSStatus LSCopyItemInfoForRef(const FSRef* item, LSRequestedInfo whichInfo,
                              LSItemInfoRecord* info) {
    // Both pointers must be given. The record is then cleared, so whatever is not requested reads
    // as 0 or null.
    if (item == nullptr || info == nullptr) return paramErr;
    *info = LSItemInfoRecord{};
    FSCatalogInfo catalog = {};
    FSSpec spec;
    OSErr err = FSGetCatalogInfo(item, kFSCatInfoNodeFlags, &catalog, nullptr, &spec, nullptr);
    if (err != noErr) return err;
    const bool isFolder = (catalog.nodeFlags & kFSNodeIsDirectoryMask) != 0;
    info->flags = isFolder ? kLSItemInfoIsContainer : kLSItemInfoIsPlainFile;
    if ((whichInfo & kLSRequestTypeCreator) != 0 && !isFolder) {
        FInfo finder = {};
        err = FSpGetFInfo(&spec, &finder);
        if (err != noErr) return err;
        info->filetype = finder.fdType;
        info->creator = finder.fdCreator;
    }
    if ((whichInfo & kLSRequestExtension) != 0) {
        std::vector<UInt8> path(4096);
        err = FSRefMakePath(item, path.data(), UInt32(path.size()));
        if (err != noErr) return err;
        const std::string whole = reinterpret_cast<const char*>(path.data());
        const std::string name = whole.substr(whole.rfind('/') + 1);
        // The last dot counts: "notes.tar.gz" gives "gz", while "notes." and ".profile" give none.
        const std::string::size_type dot = name.rfind('.');
        // A leading dot starts a hidden name, not an extension.
        if (dot != std::string::npos && dot != 0 && dot + 1 < name.size())
            info->extension = CFStringCreateFromUTF8(name.substr(dot + 1));
    }
    return noErr;
}
