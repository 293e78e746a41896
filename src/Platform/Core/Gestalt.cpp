/*
 * Answers queries from constants and from three file-wide settings that the testing setters change
 * without a lock. Known selectors write the response and return noErr; the null test comes first
 * because those branches write through the pointer.
 */
#include "Platform/Core/Gestalt.h"

#include "Platform/Core/MacErrors.h"

namespace {

SInt32 sColorMatchingVersion = gestaltColorSync25;
bool sDragImages = true;
bool sComponentManager = true;

} // namespace

void GestaltTesting::SetColorMatchingVersion(SInt32 version) {
    sColorMatchingVersion = version;
}

void GestaltTesting::SetDragImageSupport(bool supported) {
    sDragImages = supported;
}

void GestaltTesting::SetComponentManagerPresent(bool present) {
    sComponentManager = present;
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
    case gestaltSystemVersion:
        *response = gestaltSystemVersionValue;
        return noErr;
    // The two constants are bit numbers, so they are shifted: 1 << 0 with 1 << 3 gives 9, and 1
    // without image support.
    case gestaltDragMgrAttr:
        *response =
            (1 << gestaltDragMgrPresent) | (sDragImages ? 1 << gestaltDragMgrHasImageSupport : 0);
        return noErr;
    case gestaltComponentMgr:
        // Absence is reported like an unknown selector, and the response stays untouched.
        if (!sComponentManager) return gestaltUndefSelectorErr;
        *response = gestaltComponentMgrVersion;
        return noErr;
    case gestaltAppleScriptAttr:
        *response = 0;
        return noErr;
    default:
        return gestaltUndefSelectorErr;
    }
}
