/*
 * Finds the running program's file and folder IDs through the Process and File Managers, and opens
 * documents by Apple event with the desktop as fallback. Within the event code Check turns error
 * codes into exceptions, and the catch blocks of the same function turn them back into a result.
 */
#include "Toolbox/UFinder.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Platform/Processes/Launching.h"
#include "Platform/Processes/Processes.h"

namespace {

constexpr OSType kFinderSignature = FourCC("MACS");
constexpr AEEventClass kAEFinderEventClass = FourCC("aevt");
constexpr AEEventID kAEOpenDocumentsID = FourCC("odoc");
constexpr SInt32 kDefaultTimeout = -1;

// Disposes of a descriptor that was made.
struct StDesc {
    // A null type marks a descriptor with nothing to release, so a throw halfway through building
    // the event disposes of just those already made.
    AEDesc desc;
    StDesc() { AEInitializeDesc(&desc); }
    ~StDesc() {
        if (desc.descriptorType != typeNull) AEDisposeDesc(&desc);
    }
};

void Check(OSErr err) {
    if (err != noErr) LException::Throw(err);
}

OSErr OpenWithDesktop(const FSSpec& spec) {
    FSRef ref;
    UInt8 path[4096];
    if (OSErr err = FSpMakeFSRef(&spec, &ref)) return err;
    if (OSErr err = FSRefMakePath(&ref, path, sizeof path)) return err;
    return OpenWithDefaultApplication(reinterpret_cast<const char*>(path));
}

} // namespace

OSErr UFinder::GetAppSpec(FSSpec& spec) {
    ProcessSerialNumber psn;
    if (OSErr err = GetCurrentProcess(&psn)) return err;
    ProcessInfoRec info{};
    // The length must be set before the call. A null name asks for no name, and the file record is
    // written straight into the caller's spec.
    info.processInfoLength = kProcessInfoRecLength;
    info.processName = nullptr;
    info.processAppSpec = &spec;
    return GetProcessInformation(&psn, &info);
}

SInt32 UFinder::GetFolderID(FSSpec& spec, unsigned char* name) {
    CInfoPBRec pb{};
    pb.hFileInfo.ioNamePtr = name != nullptr ? name : spec.name;
    pb.hFileInfo.ioVRefNum = spec.vRefNum;
    pb.hFileInfo.ioDirID = spec.parID;
    // Index 0 makes the lookup go by name and parent directory; a positive index would pick the
    // folder's nth item instead.
    pb.hFileInfo.ioFDirIndex = 0;
    if (PBGetCatInfoSync(&pb) != noErr) return 0;
    return (pb.dirInfo.ioFlAttrib & kioFlAttribDirMask) ? pb.dirInfo.ioDrDirID : 0;
}

OSErr UFinder::SendFinderAEOpen(FSSpec& spec) {
    OSErr result = noErr;
    try {
        StDesc address, event, reply;
        OSType finder = kFinderSignature;
        Check(AECreateDesc(typeApplSignature, &finder, sizeof finder, &address.desc));
        Check(AECreateAppleEvent(kAEFinderEventClass, kAEOpenDocumentsID, &address.desc,
                                 kAutoGenerateReturnID, kAnyTransactionID, &event.desc));
        Check(AEPutParamPtr(&event.desc, keyDirectObject, typeFSS, &spec, sizeof spec));
        // No reply is awaited, so noErr means the event was sent, not that the document opened.
        Check(AESend(&event.desc, &reply.desc, kAENoReply | kAENeverInteract, kAENormalPriority,
                     kDefaultTimeout, nullptr, nullptr));
    } catch (const LException& e) {
        result = OSErr(e.GetErrorCode());
    } catch (SInt32 code) {
        result = OSErr(code);
    }
    // Just a missing process leads to the fallback, whose result then replaces the event's; other
    // errors go back as they are.
    if (result == procNotFound) result = OpenWithDesktop(spec);
    return result;
}
