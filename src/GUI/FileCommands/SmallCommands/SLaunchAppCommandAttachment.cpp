/*
 * Settles the signature and looks for the application once, at construction. The menu status then
 * repeats that stored answer without a new search, while executing the command launches by
 * signature, whatever the search found.
 */
#include "GUI/FileCommands/SmallCommands/SLaunchAppCommandAttachment.h"

#include "Platform/Framework/UProcess.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

// Joins the first four bytes with the highest first, whatever the machine's byte order: 0x41 0x42
// 0x43 0x44 give 0x41424344. A resource that is missing, not in memory or shorter than four bytes
// leaves the signature passed in.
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
    // Only whether a file was found is kept, not which one.
    FSSpec application = {};
    mFound = FindApplication(mSignature, application);
}

bool SLaunchAppCommandAttachment::FindApplication(OSType signature, FSSpec& application) {
    return UProcess::FindApplication(signature, application);
}

void SLaunchAppCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = mFound;
}

void SLaunchAppCommandAttachment::ExecuteCommand(SInt32) {
    // One that can be neither found nor started is left alone.
    UProcess::Launch(mSignature, kApplicationType, kLaunchFlags);
}
