#include "GUI/FileCommands/SmallCommands/SLaunchAppCommandAttachment.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Processes/Launching.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MDesktopDB.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MLaunch.h"
#include "Toolbox/MVolumeIterator.h"

#include <cstring>

namespace {

OSType SignatureFromResources(CommandT command, OSType signature) {
    Handle resource = GetResource(SLaunchAppCommandAttachment::kSignatureType, SInt16(command));
    if (resource == nullptr || *resource == nullptr || GetHandleSize(resource) < 4)
        return signature;
    const auto* bytes = reinterpret_cast<const UInt8*>(*resource);
    return (OSType(bytes[0]) << 24) | (OSType(bytes[1]) << 16) | (OSType(bytes[2]) << 8) |
           OSType(bytes[3]);
}

} // namespace

SLaunchAppCommandAttachment::SLaunchAppCommandAttachment(CommandT command, LCommander* commander,
                                                         OSType signature)
    : SAppCommandAttachment(command, commander),
      mSignature(SignatureFromResources(command, signature)), mFound(false) {
    FSSpec application = {};
    mFound = FindApplication(mSignature, application);
}

bool SLaunchAppCommandAttachment::FindApplication(OSType signature, FSSpec& application) {
    for (MVolumeIterator volume, end; ++volume != end;) {
        try {
            MDesktopDB database(volume.GetVRefNum());
            FSSpec found = {};
            found.vRefNum = volume.GetVRefNum();
            if (database.GetAPPL(found, signature, 1) < 0) continue;
            if (!MFileSpec(found).Exists()) continue;
            application = found;
            return true;
        } catch (...) {
            // A volume without a database has no applications to offer.
        }
    }
    return false;
}

void SLaunchAppCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = mFound;
}

void SLaunchAppCommandAttachment::ExecuteCommand(SInt32) {
    if (mSignature == GetCurrentProcessSignature()) return; // already running, in front
    FSSpec application = {};
    if (!FindApplication(mSignature, application)) return;
    try {
        MLaunch launched(application, nullptr, kLaunchFlags, 0);
    } catch (...) {
        // Nothing could start it: the command leaves it.
    }
}
