#include "Drawlib/v_entry.h"

#include "Toolbox/GuardedSettings.h"

UInt16 theResult = 0;
UInt8 bPreview = 0;

namespace {

// The foundation classes' preview guard reaches the flag through this.
struct PreviewGuardInstaller {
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

UInt8 VextypeGetPreview() {
    return bPreview;
}

UInt16 VextypeSetPreview(UInt8 flag) {
    UInt8 arguments = flag;
    if (VextypeEnter(&arguments) == 0) bPreview = flag;
    return VextypeExit();
}

void ResetEntryFrame() {
    theResult = 0;
    bPreview = 0;
}
