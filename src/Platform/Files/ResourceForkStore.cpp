/*
 * Brings a file's resource fork from its sidecar into memory and writes it back whole. Paths open
 * to the same file share one ResourceForkData, whose changed flag decides whether Store has work
 * to do.
 */
#include "Platform/Files/ResourceForkStore.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/Sidecar.h"

#include <sys/stat.h>

namespace ResourceForkStore {

OSErr Load(const std::string& path, std::shared_ptr<ResourceForkData>& fork) {
    fork = ForkTable::Get().SharedResourceFork(path);
    if (fork) return noErr;
    AppleDouble document;
    OSErr err = Sidecar::Read(path, document);
    // A missing sidecar is not an error: the fork simply starts empty.
    if (err != noErr && err != fnfErr) return err;
    fork = std::make_shared<ResourceForkData>();
    if (err == noErr) fork->bytes = document.ResourceFork();
    return noErr;
}

OSErr Store(ForkAccess& access) {
    ResourceForkData& fork = *access.rsrc;
    if (!fork.changed) return noErr;
    struct stat st;
    // A link count of zero means the file was deleted while open; writing now would leave a
    // sidecar without a file.
    if (::fstat(access.file.Get(), &st) == 0 && st.st_nlink == 0) {
        fork.changed = false;
        return noErr;
    }
    if (OSErr fault = FileFaults::Met(FileFaults::Step::ResourceFork, access.path)) return fault;
    AppleDouble document;
    // The sidecar is read again so that its other entries survive when the fork is replaced.
    OSErr err = Sidecar::Read(access.path, document);
    if (err == fnfErr) {
        FInfo info{};
        ExtensionTypes::Get().Lookup(PathNames::Base(access.path), info.fdType, info.fdCreator);
        document.SetFinderInfo(info, FXInfo{});
    } else if (err != noErr) {
        return err;
    }
    document.SetResourceFork(fork.bytes);
    if (OSErr written = Sidecar::Write(access.path, document)) return written;
    // Cleared only after a successful write, so a failed store can be tried again.
    fork.changed = false;
    return noErr;
}

} // namespace ResourceForkStore
