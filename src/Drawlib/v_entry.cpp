/*
 * Gives entry functions a shared result code: VextypeEnter clears theResult, the body may set it,
 * and VextypeExit reads it back. The code is one global, so an entry function called inside
 * another's body wipes what the outer one had stored.
 */
#include "Drawlib/v_entry.h"

#include "Toolbox/GuardedSettings.h"

#include <cstring>

UInt16 theResult = 0;
UInt8 bPreview = 0;
UInt16 invocationCount = 0;
Handle hWndStatusbar = nullptr;

namespace {

constexpr UInt16 kLibraryVersion = 0x0300;

// The foundation classes' preview guard reaches the flag through this.
struct PreviewGuardInstaller {
    // Runs during static initialization, so the guard needs no setup call. Setting the flag
    // through it also clears theResult; reading does not.
    PreviewGuardInstaller() {
        GuardedSetting::PrintPreview().Install([] { return SInt32(VextypeGetPreview()); },
                                               [](SInt32 flag) { VextypeSetPreview(UInt8(flag)); });
    }
} sPreviewGuardInstaller;

} // namespace

SInt16 VextypeEnter(void*) {
    theResult = 0;
    return 0;
}

UInt16 VextypeExit() {
    return theResult;
}

UInt16 VextypeOpen() {
    ++invocationCount;
    return kLibraryVersion;
}

UInt16 VextypeClose() {
    --invocationCount;
    return theResult;
}

void* CopyIn(void* destination, const void* source, UInt16 count) {
    // The two ranges may overlap, which memcpy would not allow.
    return std::memmove(destination, source, count);
}

void CopyOut(void* destination, const void* source, UInt16 count) {
    std::memmove(destination, source, count);
}

UInt8 VextypeGetPreview() {
    return bPreview;
}

UInt16 VextypeSetPreview(UInt8 flag) {
    UInt8 arguments = flag;
    if (VextypeEnter(&arguments) == 0) bPreview = flag;
    return VextypeExit();
}

UInt16 VextypeSetHwndStatusbar(Handle statusbar) {
    if (VextypeEnter(&statusbar) == 0) hWndStatusbar = statusbar;
    return VextypeExit();
}

void ResetEntryFrame() {
    theResult = 0;
    bPreview = 0;
    invocationCount = 0;
    hWndStatusbar = nullptr;
}
