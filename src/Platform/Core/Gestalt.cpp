#include "Platform/Core/Gestalt.h"

#include "Platform/Core/MacErrors.h"

OSErr Gestalt(OSType selector, SInt32* response) {
    if (response == nullptr) return paramErr;
    switch (selector) {
    case gestaltMenuMgrAttr:
        *response = gestaltMenuMgrPresent | gestaltMenuMgrEnableCalls;
        return noErr;
    default:
        return gestaltUndefSelectorErr;
    }
}
