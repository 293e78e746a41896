/*
 * Finds, reads, writes and removes the AppleDouble file that accompanies an item. The other
 * functions take the item's own path and derive the sidecar's through PathFor. A missing sidecar
 * is an ordinary state, which Read reports as fnfErr and GetInfo answers from the file's
 * extension.
 */
#include "Platform/Files/Sidecar.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/DiskIO.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/PathNames.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Sidecar {

// For example, "/docs/a.txt" gives "/docs/._a.txt".
std::string PathFor(const std::string& itemPath) {
    return PathNames::Join(PathNames::Parent(itemPath), "._" + PathNames::Base(itemPath));
}

OSErr Read(const std::string& itemPath, AppleDouble& document) {
    std::vector<UInt8> bytes;
    OSErr err = DiskIO::ReadFile(PathFor(itemPath), bytes);
    if (err == bdNamErr) return fnfErr; // the name leaves no room for a sidecar
    if (err != noErr) return err;
    std::string message;
    if (AppleDouble::Parse(bytes, document, message) != noErr)
        return FileErrors::SidecarFault(message + " (" + PathFor(itemPath) + ")");
    return noErr;
}

// A new sidecar is as readable and writable as its file.
OSErr Write(const std::string& itemPath, const AppleDouble& document) {
    std::vector<UInt8> bytes;
    std::string message;
    if (document.Serialize(bytes, message) != noErr)
        return FileErrors::SidecarFault(message + " (" + PathFor(itemPath) + ")");
    struct stat item;
    // Execute bits are dropped and the owner can always read and write: an item with mode 0444
    // gets a sidecar with 0644. When the item cannot be examined, the mode is 0600.
    UInt32 mode = ::stat(itemPath.c_str(), &item) == 0 ? item.st_mode & 0666 : 0600;
    return DiskIO::ReplaceFile(PathFor(itemPath), bytes, mode | 0600);
}

OSErr Remove(const std::string& itemPath) {
    // The prefix makes the name two bytes longer than the item's; if that is too long, no sidecar
    // can exist there.
    if (::unlink(PathFor(itemPath).c_str()) == 0 || errno == ENOENT || errno == ENAMETOOLONG)
        return noErr;
    return FileErrors::FromErrno(errno);
}

OSErr GetInfo(const std::string& itemPath, FInfo& info, FXInfo& extended, SInt64* rsrcLength,
              SInt64* created) {
    AppleDouble document;
    OSErr err = Read(itemPath, document);
    if (err == fnfErr) {
        info = FInfo{};
        extended = FXInfo{};
        ExtensionTypes::Get().Lookup(PathNames::Base(itemPath), info.fdType, info.fdCreator);
        if (rsrcLength != nullptr) *rsrcLength = 0;
        return noErr;
    }
    // A damaged sidecar is reported, not covered up with the extension's type.
    if (err != noErr) return err;
    document.GetFinderInfo(info, extended);
    if (rsrcLength != nullptr) *rsrcLength = SInt64(document.ResourceFork().size());
    if (created != nullptr) document.GetCreated(*created);
    return noErr;
}

} // namespace Sidecar
