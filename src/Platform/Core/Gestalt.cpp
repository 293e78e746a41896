#include "Platform/Core/Gestalt.h"

#include "Platform/Core/MacErrors.h"

namespace {

SInt32 sColorMatchingVersion = gestaltColorSync25;

} // namespace

void GestaltTesting::SetColorMatchingVersion(SInt32 version) {
    sColorMatchingVersion = version;
}

OSErr Gestalt(OSType selector, SInt32* response) {
    if (response == nullptr) return paramErr;
    switch (selector) {
    case gestaltColorMatchingVersion:
        *response = sColorMatchingVersion;
        return noErr;
    case gestaltMenuMgrAttr:
        *response = gestaltMenuMgrPresent | gestaltMenuMgrEnableCalls;
        return noErr;
    case gestaltAppleScriptAttr:
        *response = 0;
        return noErr;
    default:
        return gestaltUndefSelectorErr;
    }
}
