#include "Platform/Framework/UProcess.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/Files.h"
#include "Platform/Icons/DesktopDatabase.h"
#include "Platform/Navigation/DocumentHandOver.h"
#include "Platform/Processes/Processes.h"

#include <string>

namespace {

constexpr OSType kApplicationType = FourCC("APPL");

// Whether the desktop has an application for the document's content type, guessed from its
// name, else from the extension of its file type.
bool DesktopTakes(const FSSpec& document) {
    if (HasDefaultApplicationForName(
            std::string(reinterpret_cast<const char*>(document.name + 1), document.name[0])))
        return true;
    FInfo info = {};
    if (FSpGetFInfo(&document, &info) != noErr) return false;
    const std::string extension = ExtensionTypes::Get().ExtensionOf(info.fdType);
    return !extension.empty() && HasDefaultApplicationForName("document." + extension);
}

} // namespace

bool UProcess::FindApplication(OSType signature, FSSpec& application) {
    Str255 volumeName = {0};
    for (SInt16 index = 1;; ++index) {
        HParamBlockRec volume = {};
        volume.volumeParam.ioNamePtr = volumeName;
        volume.volumeParam.ioVolIndex = index;
        if (PBHGetVInfoSync(&volume) != noErr) return false;
        DTPBRec database = {};
        database.ioVRefNum = volume.volumeParam.ioVRefNum;
        if (PBDTGetPath(&database) != noErr) continue;
        FSSpec found = {};
        found.vRefNum = volume.volumeParam.ioVRefNum;
        database.ioNamePtr = found.name;
        database.ioIndex = 1;
        database.ioFileCreator = signature;
        if (PBDTGetAPPLSync(&database) != noErr) continue;
        found.parID = database.ioAPPLParID;
        FInfo info = {};
        if (FSpGetFInfo(&found, &info) != noErr) continue;
        application = found;
        return true;
    }
}

OSErr UProcess::Launch(OSType signature, OSType fileType, UInt16 launchControlFlags,
                       const FSSpec* document, AppParameters* parameters) {
    if (fileType != kApplicationType) return paramErr;
    if (signature == GetCurrentProcessSignature()) return noErr;
    if (!LaunchServices::DesktopEntryOf(signature).empty()) return noErr;
    if (document != nullptr && document->name[0] != 0 && DesktopTakes(*document)) return noErr;
    FSSpec application = {};
    if (!FindApplication(signature, application)) return fnfErr;
    LaunchParamBlockRec block = {};
    block.launchBlockID = extendedBlock;
    block.launchEPBLength = extendedBlockLen;
    block.launchControlFlags = launchControlFlags;
    block.launchAppSpec = &application;
    block.launchAppParameters = parameters;
    return LaunchApplication(&block);
}
